/*
 * Works on single faces of four corners; triangles need no case of their own, since their last
 * corner is simply there twice.
 */
#include "engine/render/MeshFace.h"

#include <algorithm>

namespace quendrel {

Vec3 NormalOf(const MeshFace& face) {
    // The diagonals span the face. In a triangle corners 2 and 3 coincide, and the diagonals
    // become two of its edges.
    const Vec3 across = glm::cross(face[2].position - face[0].position, face[3].position - face[1].position);
    return SquaredLength(across) > 0.0f ? glm::normalize(across) : across;
}

bool IsWithinReach(const MeshFace& face) {
    constexpr float kReach = 2000.0f;
    return std::ranges::all_of(face,
                               [](const MeshVertex& one) { return SquaredLength(one.position) < kReach * kReach; });
}

void Flatten(MeshFace& face) {
    const Vec3 normal = NormalOf(face);
    for (MeshVertex& corner : face) corner.normal = normal;
}

void Rewind(MeshFace& face) { std::swap(face[1], face[3]); }

MeshFace Transformed(MeshFace face, const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the face under uneven scale.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex& corner : face) {
        corner.position = matrix * Vec4(corner.position, 1.0f);
        corner.normal = Normalized(normalTurn * corner.normal);
    }
    // The determinant has the sign of the matrix's own: negative for a mirror, which reverses the
    // winding.
    if (glm::determinant(normalTurn) < 0.0f) Rewind(face);
    return face;
}

}  // namespace quendrel
