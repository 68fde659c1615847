/*
 * Turns a list of parts into one mesh at the first draw and keeps it in the block that copies of
 * the model share. What differs between copies, such as tint, glow and slosh, goes into the
 * appearance, which is refreshed at each draw without touching the mesh. A wobbling liquid is a
 * damped spring, driven by how far the model moved since the last draw.
 */
#include "engine/render/Model.h"

#include "engine/data/Schema.h"
#include "engine/render/PartMesher.h"

namespace quendrel {
namespace {

// With this damping the surface swings about 1.7 times a second (the root of 120 is 11 radians a
// second) and takes several swings to settle.
constexpr float kSloshStiffness = 120.0f;  // 1/s²
constexpr float kSloshDamping = 4.0f;      // 1/s
constexpr float kSloshPerMetre = 10.0f;
constexpr float kSteepestSlosh = 0.4f;
constexpr float kLongestSloshStep = 0.04f;  // The spring is unstable over longer ones.
constexpr float kLongestSloshMove = 0.1f;   // Anything further in one frame was put there, not carried.

}  // namespace

struct Model::Parts::Shared {
    std::vector<ModelPart> list;
    std::shared_ptr<const Mesh> mesh;
};

void Model::Parts::Read(const DataNode& node, const Reader& reader) {
    // A new block, so that models still holding the old one keep their parts, and the mesh is made
    // afresh.
    shared = std::make_shared<Shared>();
    ReadValue(shared->list, node, reader);
}

void Model::Describe(Schema<Model>& schema) {
    schema.Field("parts", &Model::_parts).Required();
    schema.Field("material", &Model::_material);
    schema.Field("color", &Model::color);
    schema.Field("glowsWith", &Model::_glowsWith);
    schema.Field("revealedBy", &Model::_revealedBy);
    schema.Field("revealedAt", &Model::_revealedAt).Positive();
    schema.Field("shadow", &Model::_shadow).Within(0.0f, 10.0f);
}

void Model::SetFloat(std::string_view property, float value) {
    if (property == "_Fill") {
        _appearance.fill = value;
    } else {
        Log::Error(*this, "No material has the float property {}", property);
    }
}

void Model::SetInt(std::string_view property, int value) {
    if (property == "_ShouldWobble") {
        _wobbles = value != 0;
    } else if (property == "_ShouldAffectedByGravity") {
        _appearance.followsGravity = value != 0;
    } else {
        Log::Error(*this, "No material has the integer property {}", property);
    }
}

const Mesh* Model::MeshToDraw(const Vec3&) {
    if (!_parts.shared) return nullptr;
    // Made once for all who share the parts, with the material of the one that is drawn first.
    if (!_parts.shared->mesh) _parts.shared->mesh = MeshOfParts(_parts.shared->list, _material);
    _appearance.tint = color;
    _appearance.shadowRadius = _shadow;
    if (_glowsWith) _appearance.glow = _glowsWith->Level();
    if (_revealedBy) {
        // At intensity 0.5 with _revealedAt 2 the share is 0.25. A light that is not running gives
        // 0, which leaves the model black but as opaque as before.
        const float share = _revealedBy->IsRunning() ? Clamp01(_revealedBy->intensity / _revealedAt) : 0.0f;
        _appearance.tint = {color.r * share, color.g * share, color.b * share, color.a};
    }
    if (_wobbles) Slosh();
    return _parts.shared->mesh.get();
}

void Model::Slosh() {
    const Vec3 moved = Position() - std::exchange(_lastPosition, Position());
    const float seconds = std::min(DeltaTime(), kLongestSloshStep);
    Vec2& slope = _appearance.slosh;
    // A distance, not a speed, so it is not multiplied by the time: 0.01 along X changes the speed
    // by 0.1, against the movement.
    if (glm::length(moved) < kLongestSloshMove) _sloshSpeed -= Vec2(moved.x, moved.z) * kSloshPerMetre;
    // The speed comes first and the slope then uses the new one. The other way round, the spring
    // would gain energy at each step.
    _sloshSpeed -= (slope * kSloshStiffness + _sloshSpeed * kSloshDamping) * seconds;
    slope = glm::clamp(slope + _sloshSpeed * seconds, -kSteepestSlosh, kSteepestSlosh);
}

}  // namespace quendrel
