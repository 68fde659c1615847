/*
 * Lays the faces out in one picture and keeps for each texel a linear sum of light, from which its
 * colour is developed. The constructor packs the patches, places the samples and finds how open
 * each is. Trace then lists what a lamp gives to which samples, and Add applies that list times a
 * radiance. Samples and texels share one index, and clusters are ranges of it, so their order must
 * not change after construction.
 */
#include "engine/render/lighting/Lightmap.h"

#include <bit>
#include <numeric>

#include "engine/render/lighting/InParallel.h"

namespace quendrel {
namespace {

constexpr float kTexelMetres = 0.14f;  // Less than a wall is thick, or its two sides would share their light.
constexpr float kMostTexels = 400'000.0f;
constexpr int kWidth = 512;
constexpr int kLongestPatch = 256;
constexpr int kTileTexels = 7;
constexpr float kWidestCluster = 0.9f;  // Metres from its middle to a corner.
constexpr float kLift = 0.015f;         // Keeps a sample off its own face, and off the faces that meet its edges.
constexpr float kNarrowestDarkener = 0.1f;
constexpr float kFaintest = 0.001f;

// Takes the longer of each two opposite edges: x runs from corner 0 to 1, y from 0 to 3.
Vec2 MetresAcross(const MeshFace& face) {
    const auto edge = [&face](std::size_t a, std::size_t b) {
        return glm::distance(face[a].position, face[b].position);
    };
    return {std::max(edge(0, 1), edge(3, 2)), std::max(edge(0, 3), edge(1, 2))};
}

/// Texels sit on a face's edges and between them; a narrow face makes do with one in its middle.
std::vector<Int2> PatchSizes(std::span<const MeshFace> faces) {
    float area = 0.0f;
    for (const MeshFace& face : faces) area += MetresAcross(face).x * MetresAcross(face).y;
    // Up to 7840 m² the spacing stays at 0.14 m; 16,000 m² would widen it to 0.2 m, to hold the
    // number of texels down.
    const float spacing = std::max(kTexelMetres, std::sqrt(area / kMostTexels));

    std::vector<Int2> sizes;
    for (const MeshFace& face : faces) {
        // A face that glows fully gets zero steps, and so a single texel.
        const Vec2 steps = face[0].glow < 1.0f ? MetresAcross(face) / spacing : Vec2(0.0f);
        // An edge of 1 m is 7.1 steps at the finest spacing, rounded up to 8, and so has 9 texels
        // with one on either end.
        const auto count = [](float along) { return along < 0.5f ? 1 : static_cast<int>(std::ceil(along)) + 1; };
        // The limit must not exceed `kWidth`, or a patch could run past the end of its shelf.
        sizes.push_back(glm::min(Int2(count(steps.x), count(steps.y)), kLongestPatch));
    }
    return sizes;
}

/// In shelves, the tallest first. `height` becomes that of them all.
std::vector<Int2> Pack(const std::vector<Int2>& sizes, int& height) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&sizes](std::size_t index) { return sizes[index].y; });

    std::vector<Int2> origins(sizes.size());
    Int2 next{0};
    for (const std::size_t index : order) {
        // `height` is the lower edge of all that is placed so far, so a new shelf there overlaps
        // nothing.
        if (next.x + sizes[index].x > kWidth) next = {0, height};
        origins[index] = next;
        next.x += sizes[index].x;
        height = std::max(height, next.y + sizes[index].y);
    }
    return origins;
}

}  // namespace

Lightmap::Lightmap(std::span<MeshFace> faces, const std::vector<Occluder>& occluders) {
    const std::vector<Int2> sizes = PatchSizes(faces);
    int height = 2;
    const std::vector<Int2> origins = Pack(sizes, height);
    _samples.reserve(kWidth * height);
    _texels.reserve(_samples.capacity());
    const Int2 size{kWidth, std::bit_ceil(static_cast<unsigned>(height))};
    _picture = std::make_unique<Texture>(Bitmap(size, Pixel(0)));

    for (std::size_t index = 0; index < faces.size(); ++index) {
        MeshFace& face = faces[index];
        // Corners point at the middles of the outermost texels, so that filtering between them
        // does not mix in the neighbouring patch. Nine texels from 0 run from 0.5 to 8.5, over the
        // width.
        const Vec2 first = (Vec2(origins[index]) + 0.5f) / Vec2(size);
        const Vec2 last = (Vec2(origins[index] + sizes[index]) - 0.5f) / Vec2(size);
        face[0].lightmapUv = first;
        face[1].lightmapUv = {last.x, first.y};
        face[2].lightmapUv = last;
        face[3].lightmapUv = {first.x, last.y};
        AddSamples(face, origins[index], sizes[index]);
    }
    // Clusters do not share texels, so the threads never write to the same one.
    InParallel(_clusters.size(), [&](std::size_t index) { FindOpenness(_clusters[index], occluders); });
}

void Lightmap::AddSamples(const MeshFace& face, Int2 origin, Int2 size) {
    // The lift as a share of the face, at most a half, so that the lower bound of the clamp never
    // passes the upper on a tiny face.
    const Vec2 inset = kLift / glm::max(MetresAcross(face), 2.0f * kLift);
    const auto sampleAt = [&](Int2 texel) {
        const Vec2 share{size.x > 1 ? static_cast<float>(texel.x) / static_cast<float>(size.x - 1) : 0.5f,
                         size.y > 1 ? static_cast<float>(texel.y) / static_cast<float>(size.y - 1) : 0.5f};
        const Vec2 at = glm::clamp(share, inset, 1.0f - inset);
        const auto mixed = [&](Vec3 MeshVertex::*value) {
            return glm::mix(glm::mix(face[0].*value, face[1].*value, at.x),
                            glm::mix(face[3].*value, face[2].*value, at.x), at.y);
        };
        const Vec3 normal = Normalized(mixed(&MeshVertex::normal));
        return Sample{mixed(&MeshVertex::position) + normal * kLift, normal};
    };

    // Goes tile by tile, not row by row, so that neighbours in the list are neighbours in space
    // and a cluster can be a plain range.
    for (int top = 0; top < size.y; top += kTileTexels) {
        for (int left = 0; left < size.x; left += kTileTexels) {
            Aabb bounds;
            for (int y = top; y < std::min(top + kTileTexels, size.y); ++y) {
                for (int x = left; x < std::min(left + kTileTexels, size.x); ++x) {
                    bounds.Add(_samples.emplace_back(sampleAt({x, y})).position);
                    _texels.push_back({Vec3(0.0f), 1.0f, origin + Int2(x, y)});
                }
            }
            AddToClusters(bounds);
        }
    }
}

void Lightmap::AddToClusters(const Aabb& bounds) {
    const auto end = static_cast<std::uint32_t>(_samples.size());
    if (!_clusters.empty()) {
        Aabb joined = _clusters.back().bounds;
        joined.Add(bounds);
        // A full tile at 0.14 m spacing measures 0.59 m from middle to corner, so small tiles join
        // up where large ones start anew.
        if (glm::length(joined.HalfSize()) < kWidestCluster) {
            _clusters.back() = {joined, _clusters.back().begin, end};
            return;
        }
    }
    _clusters.push_back({bounds, _clusters.empty() ? 0 : _clusters.back().end, end});
}

void Lightmap::FindOpenness(const Cluster& cluster, const std::vector<Occluder>& occluders) {
    const Aabb reach = cluster.bounds.Grown(kOpennessReach);
    std::vector<const Occluder*> nearby;
    for (const Occluder& occluder : occluders) {
        if (reach.Overlaps(occluder.Bounds()) && occluder.Breadth() >= kNarrowestDarkener) nearby.push_back(&occluder);
    }
    for (std::uint32_t index = cluster.begin; index < cluster.end; ++index) {
        _texels[index].openness = Openness(_samples[index].position, _samples[index].normal, nearby);
    }
}

// Changes no member, which lets Lighting run it for several lamps at once.
Lightmap::Footprint Lightmap::Trace(const Lamp& lamp) const {
    Footprint footprint;
    std::vector<const Occluder*> occluders;
    for (const Cluster& cluster : _clusters) {
        if (!lamp.Reaches(cluster.bounds)) continue;
        // One list serves the whole cluster, which spares each sample the search through all that
        // is near the lamp.
        lamp.FindOccluders(cluster.bounds, occluders);
        for (std::uint32_t index = cluster.begin; index < cluster.end; ++index) {
            const Incidence light = lamp.At(_samples[index].position, occluders);
            const float facing = std::max(glm::dot(_samples[index].normal, light.toLight), 0.0f);
            const float weight = light.direct * facing + light.scattered;
            // Leaving out faint shares keeps the footprint short. Light is added and taken away by
            // the same list, so nothing of them stays behind.
            if (weight > kFaintest) footprint.push_back({index, weight});
        }
    }
    return footprint;
}

void Lightmap::Add(const Footprint& footprint, const Vec3& radiance) {
    for (const auto& [sample, weight] : footprint) {
        _texels[sample].radiance += radiance * weight;
        Develop(_texels[sample]);
    }
}

void Lightmap::SetAmbient(const Vec3& radiance) {
    // `_ambient` starts at -1, so the first call develops the whole picture even if the ambient
    // light is black.
    if (std::exchange(_ambient, radiance) == radiance) return;
    for (const Texel& texel : _texels) Develop(texel);
}

// The root turns linear light into what the screen's colours can be multiplied by.
void Lightmap::Develop(const Texel& texel) {
    const Vec3 radiance = (texel.radiance + _ambient) * texel.openness;
    const auto encode = [](float channel) {
        // Taking light away can leave a sum just below zero, whose root would be NaN. With a range
        // of 2, radiance 1 becomes 127, and 4 or more becomes 255.
        return static_cast<std::uint8_t>(std::min(std::sqrt(std::max(0.0f, channel)) * (255.0f / kRange), 255.0f));
    };
    _picture->Paint(texel.pixel.x, texel.pixel.y) = {encode(radiance.r), encode(radiance.g), encode(radiance.b), 255};
}

}  // namespace quendrel
