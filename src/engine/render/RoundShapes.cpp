/*
 * Builds the four-cornered faces of round parts in three ways: a profile turned about the vertical
 * axis, a stack of ovals, and a tube along a path. Each way walks its rings and asks a local
 * corner function for positions, normals and texture coordinates. A ring has one more corner than
 * it has sides: the last lies where the first does but has a share of 1 in place of 0, so that a
 * picture closes without running backwards.
 */
#include <algorithm>

#include "engine/render/PartShapes.h"

namespace quendrel {
namespace {

constexpr float kSharpestSmoothCosine = 0.6f;  // A profile that turns by more keeps an edge there.
constexpr float kShortest = 1e-6f;

/// Half way round is +Z, and the share grows to the right for someone who looks from outside.
Vec3 Outward(float share) {
    // A share of 0.75 gives a quarter turn, which is -X. Shares 0 and 1 both give -Z, so the seam
    // of the picture is there.
    const float angle = (share - 0.5f) * glm::two_pi<float>();
    return {-std::sin(angle), 0.0f, std::cos(angle)};
}

float Share(int side, int sides) { return static_cast<float>(side) / static_cast<float>(sides); }

/// Of the band that begins at a ring, as radius and height; zero where there is none.
Vec2 BandNormal(const std::vector<Vec2>& rings, std::size_t band) {
    // Band 0 has no band below it: its caller passes `band - 1`, which wraps to the largest index
    // and is caught here too.
    if (band >= rings.size() - 1) return Vec2(0.0f);
    const Vec2 along = rings[band + 1] - rings[band];
    // The direction of the band, turned a quarter: from (1, 0) up to (1, 2) it is (0, 2), and the
    // normal (1, 0). Rings must therefore be listed from the bottom up to face outwards. Two equal
    // rings give zero, not a division by zero.
    return Vec2(along.y, -along.x) / std::max(glm::length(along), kShortest);
}

// A missing neighbour is zero, so the dot product is 0 and the band keeps its own normal. Bands
// that meet at 45 degrees (0.71) are smoothed, those at a right angle (0) are not.
Vec2 Smoothed(Vec2 own, Vec2 neighbour) {
    return glm::dot(own, neighbour) > kSharpestSmoothCosine ? glm::normalize(own + neighbour) : own;
}

}  // namespace

std::vector<MeshFace> LatheFaces(const std::vector<Vec2>& rings, int sides) {
    Aabb profile;
    for (const Vec2 ring : rings) profile.Add(Vec3(ring, 0.0f));
    const float width = std::max(profile.max.x * 2.0f, kShortest);
    const float height = std::max(profile.max.y - profile.min.y, kShortest);

    std::vector<MeshFace> faces;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Vec2 normal = BandNormal(rings, band);
        const bool isLevel = rings[band].y == rings[band + 1].y;
        const auto corner = [&](std::size_t ring, int side) {
            // A corner on the lower ring is blended with the band below, one on the upper ring
            // with the band above, whose index is that of the ring.
            const Vec2 smooth = Smoothed(normal, BandNormal(rings, ring == band ? band - 1 : ring));
            const Vec3 outward = Outward(Share(side, sides));
            const Vec3 position = outward * rings[ring].x + kUp * rings[ring].y;
            // A level band, such as a lid, has no height to spread a picture over, so the picture
            // is laid flat across the widest diameter with its middle on the axis.
            const Vec2 uv = isLevel ? Vec2(-position.x, position.z) / width + 0.5f
                                    : Vec2(Share(side, sides), (profile.max.y - position.y) / height);
            return MeshVertex{position, outward * smooth.x + kUp * smooth.y, uv};
        };
        for (int side = 0; side < sides; ++side) {
            // Upper left, upper right, lower right, lower left, seen from outside. At a ring of
            // radius zero two corners coincide and the face is a triangle.
            faces.push_back(
                {corner(band + 1, side), corner(band + 1, side + 1), corner(band, side + 1), corner(band, side)});
        }
    }
    return faces;
}

std::vector<MeshFace> LoftFaces(const std::vector<Vec4>& ovals, int sides) {
    const std::size_t last = ovals.size() - 1;
    const auto point = [&](std::size_t ring, int side) {
        const Vec4& oval = ovals[ring];
        const Vec3 outward = Outward(Share(side, sides));
        // An oval holds its height, its half width, and its Z at the back and at the front. With
        // -1 and 3 for the last two, the points at its sides have a Z of 1.
        return Vec3(outward.x * oval[1], oval[0], glm::mix(oval[2], oval[3], outward.z * 0.5f + 0.5f));
    };
    const float top = ovals[last][0];
    const float height = std::max(top - ovals[0][0], kShortest);
    const auto corner = [&](std::size_t ring, int side) {
        // Taken from the ring below to the ring above; at either end the ring itself stands in for
        // the one that is lacking.
        const Vec3 along = point(std::min(ring + 1, last), side) - point(ring == 0 ? 0 : ring - 1, side);
        // Sides -1 and `sides + 1` are fine here, as the angle just goes on round, and so the
        // normals match across the seam.
        const Vec3 around = point(ring, side + 1) - point(ring, side - 1);
        // An oval without size has no direction around it to take a cross product with.
        const bool isTip = glm::length(around) < kShortest;
        const Vec3 normal = isTip ? (ring == 0 ? -kUp : kUp) : glm::cross(Normalized(along), Normalized(around));
        return MeshVertex{point(ring, side), normal, {Share(side, sides), (top - ovals[ring][0]) / height}};
    };

    std::vector<MeshFace> faces;
    for (std::size_t ring = 0; ring < last; ++ring) {
        for (int side = 0; side < sides; ++side) {
            MeshFace& face = faces.emplace_back(MeshFace{corner(ring + 1, side), corner(ring + 1, side + 1),
                                                         corner(ring, side + 1), corner(ring, side)});
            // One half is cut along the other diagonal, or a symmetrical picture would come out lopsided.
            if (side * 2 >= sides) face = {face[1], face[2], face[3], face[0]};
        }
    }
    return faces;
}

std::vector<MeshFace> TubeFaces(const std::vector<Vec3>& path, float radius, int sides) {
    // Each ring is turned from the one before by as little as it takes, so that the tube does not twist.
    const std::size_t last = path.size() - 1;
    std::vector<Quat> turns;
    Quat turn = kNoRotation;
    for (std::size_t ring = 0; ring <= last; ++ring) {
        // The mean of the ways in and out, so that a ring at a bend halves the angle. At either
        // end one of the differences is zero, as there is only one segment. The path needs two
        // points or more, because `uv` divides by the last index.
        const Vec3 heading = Normalized(Normalized(path[std::min(ring + 1, last)] - path[ring]) +
                                        Normalized(path[ring] - path[ring == 0 ? 0 : ring - 1]));
        // `turn * kUp` is the axis of the ring before; the shortest rotation from it to the new
        // heading is put on top of what has built up.
        turn = Quat(turn * kUp, heading) * turn;
        turns.push_back(turn);
    }

    const auto corner = [&](std::size_t ring, int side) {
        const Vec3 outward = turns[ring] * Outward(Share(side, sides));
        const Vec2 uv{Share(side, sides), static_cast<float>(ring) / static_cast<float>(last)};
        return MeshVertex{path[ring] + outward * radius, outward, uv};
    };
    std::vector<MeshFace> faces;
    for (int side = 0; side < sides; ++side) {
        for (std::size_t ring = 0; ring < last; ++ring) {
            faces.push_back(
                {corner(ring + 1, side), corner(ring + 1, side + 1), corner(ring, side + 1), corner(ring, side)});
        }
    }
    // Each end is a fan around corner 0, two triangles to a face. Six sides give 0-1-2-3 and
    // 0-3-4-5; five give 0-1-2-3 and 0-3-4-4, whose second half is empty. The far end is listed
    // the other way round, to face the other way.
    for (int side = 1; side + 1 < sides; side += 2) {
        const int beyond = std::min(side + 2, sides - 1);
        faces.push_back({corner(0, 0), corner(0, side), corner(0, side + 1), corner(0, beyond)});
        Flatten(faces.back());
        faces.push_back({corner(last, 0), corner(last, beyond), corner(last, side + 1), corner(last, side)});
        Flatten(faces.back());
    }
    return faces;
}

}  // namespace quendrel
