/*
 * Builds models from one-line descriptions and checks the resulting meshes by volume, centre and
 * normals. It also checks how a light reveals a model and which descriptions are refused. VolumeOf
 * does the main work: a hole or a face turned inwards changes its sum, so one number tests the
 * whole shape.
 */
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using ModelTest = EngineTest;

/// Right only when the faces close the shape and all look outwards.
float VolumeOf(const Mesh& mesh) {
    // For a closed surface the sum is the same from any apex, inside or out.
    const Vec3 apex{0.3f, -0.7f, 0.2f};
    float volume = 0.0f;
    for (const MeshFace& face : mesh.Surfaces().at(0).faces) {
        const auto at = [&](std::size_t corner) { return face[corner].position - apex; };
        // The face is split into the triangles 0-1-2 and 0-2-3. Each forms a tetrahedron with the
        // apex, and its signed volume is a sixth of the triple product.
        volume += glm::dot(at(0), glm::cross(at(1), at(2)) + glm::cross(at(2), at(3))) / 6.0f;
        // Smooth normals may lean away from the face, but by less than 60 degrees, whose cosine is
        // 0.5.
        for (const MeshVertex& corner : face) EXPECT_GT(glm::dot(corner.normal, NormalOf(face)), 0.5f);
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardsAndIsWhereItShouldBe) {
    struct Case {
        std::string part;
        float volume;
        Vec3 center;
    };
    // With 4 sides, a circle of radius r becomes a square of area 2 * r * r, so the cylinder has 2
    // * 2 = 4. The lathe is 8 * 2 = 16 less a hollow of 2 * 1, which leaves 14. A full bevel turns
    // the cube into an octahedron of 4/3. The two outlines are the same L drawn in opposite
    // directions, and both must face outwards.
    const std::vector<Case> cases{
        {"box: [1, 2, 3], at: [1, 0, 0], turn: [10, 20, 30]", 6.0f, {1, 0, 0}},
        {"from: [1, 2, 3], to: [0, 0, 0]", 6.0f, {0.5f, 1, 1.5f}},
        {"box: [2, 2, 2], bevel: 1", 4.0f / 3.0f, {}},
        {"box: [2, 2, 2], bevel: 0.1", 7.8853f, {}},
        {"box: [1, 3, 1], taper: [0, 0]", 1.0f, {}},
        {"cylinder: [1, 2], sides: 4", 4.0f, {}},
        {"sphere: 1, sides: 32", 4.12f, {}},
        {"lathe: [[0, 0], [2, 0], [2, 2], [1, 2], [1, 1], [0, 1]], sides: 4", 14.0f, {0, 1, 0}},
        {"loft: [[0, 0, 1, 1], [1, 1, 0, 2], [5, 1, 0, 2], [6, 0, 1, 1]], sides: 4", 28.0f / 3.0f, {0, 3, 1}},
        {"outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 1", 3.0f, {1, 1, 0}},
        {"outline: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 1", 3.0f, {1, 1, 0}},
        {"tube: [[0, 0, 0], [1, 0, 0], [3, 0, 0]], radius: 1, sides: 6", 7.794f, {1.5f, 0, 0}},
        {"tube: [[0, 2, 0], [0, 0, 0]], radius: 1, sides: 4", 4.0f, {0, 1, 0}},
        {"box: [1, 1, 1], repeat: 3, step: [0, 2, 0]", 3.0f, {0, 2, 0}},
        {"box: [1, 1, 1], at: [2, 1, 0], around: 4", 4.0f, {0, 1, 0}},
        {"box: [1, 1, 1], at: [2, 1, 3], mirror: X", 2.0f, {0, 1, 3}},
    };
    for (const auto& [part, volume, center] : cases) {
        SCOPED_TRACE(part);
        Add("- Model: {parts: [{" + part + "}]}");
        // Models of earlier cases stay in the scene, so the last one is the one just added.
        const Mesh& mesh = *FindAll<Model>().back()->MeshToDraw({});
        EXPECT_NEAR(VolumeOf(mesh), volume, 0.01f);
        EXPECT_THAT(mesh.Bounds().Center(), IsNear(center, 1e-4f));
    }
}

TEST_F(ModelTest, StaysBlackUntilTheLightThatRevealsItComesUp) {
    Add("- {Light: {enabled: false, intensity: 0.1}, Model: {revealedBy: ., revealedAt: 0.4, parts: [{sphere: 1}]}}");
    const auto brightness = [model = FindAll<Model>().back()] {
        // The mesh isn't needed; the call brings the tint up to date before it is read.
        model->MeshToDraw({});
        return model->GetAppearance().tint.g;
    };
    const Ref<Light> light = FindAll<Light>().back();
    EXPECT_EQ(brightness(), 0.0f);
    light->SetEnabled(true);
    // The light's intensity over revealedAt: 0.1 / 0.4 = 0.25. Above 0.4 the tint stays at 1.
    EXPECT_FLOAT_EQ(brightness(), 0.25f);
    light->intensity = 2.0f;
    EXPECT_EQ(brightness(), 1.0f);
}

TEST_F(ModelTest, RefusesWhatCannotBeDrawn) {
    // Starts like a PNG and then breaks off, so checking the first bytes alone would not be enough
    // to refuse it.
    files.Write("torn.png", "\x89PNG and no more");
    // Each message is a part of the full text. A from without a to counts as no shape, and 64 * 64
    // = 4096 copies of a fine sphere are too many.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"at: [0, 0, 0]", "test.yaml:1: ModelPart: expected one shape"},
        {"sphere: 1, box: [1, 1, 1]", "expected one shape"},
        {"from: [0, 0, 0]", "expected one shape"},
        {"lathe: [[1, 0]]", "2 to 64 rings"},
        {"sphere: 1, sides: 32, repeat: 64, around: 64", "fewer copies"},
        {"sphere: 1, material: {tile: [0, 1]}", "two lengths above 0"},
        {"sphere: 1, material: {texture: torn}", "torn.png: expected a PNG picture"},
    };
    for (const auto& [part, message] : cases) {
        EXPECT_THAT(Refusal("- Model: {parts: [{" + part + "}]}"), testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace quendrel
