/*
 * Stops drawing people whose capsules the eye is in or very near, and draws them again once it is
 * clear. The list of capsules is rebuilt at intervals, while the distance test runs in each late
 * frame. Each entry in _hidden keeps the models it switched off, so that the same ones come back.
 */
#include "player/camera/EyeClearance.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

constexpr float kLookSeconds = 1.0f;  // Someone new comes in from the arcade, which takes far longer.

float DistanceBetween(const Vec3& point, const Shape& capsule) {
    const float radius = capsule.halfSize.x;
    const Vec3 axis = capsule.rotation * Vec3(0.0f, 2.0f * std::max(capsule.halfSize.y - radius, 0.0f), 0.0f);
    const Vec3 bottom = capsule.center - axis * 0.5f;
    // The clamp gives the round ends. The lower bound on the divisor avoids dividing zero by zero
    // when the capsule is a mere sphere and its line has no length.
    const float along = glm::clamp(glm::dot(point - bottom, axis) / std::max(glm::dot(axis, axis), 1e-6f), 0.0f, 1.0f);
    return glm::distance(point, bottom + axis * along) - radius;
}

}  // namespace

void EyeClearance::Describe(Schema<EyeClearance>& schema) {
    schema.Needs<Camera>();
    schema.Field("_layers", &EyeClearance::_layers).Required();
    schema.Field("_room", &EyeClearance::_room);
}

bool EyeClearance::Hides(const SceneObject& person) const {
    return std::ranges::any_of(_hidden, [&](const Hidden& hidden) { return hidden.person.Get() == &person; });
}

void EyeClearance::OnLateFrame() {
    _untilLook -= DeltaTime();
    if (_untilLook <= 0.0f) LookForPeople();

    for (Hidden& hidden : _hidden) {
        const auto capsule = hidden.person ? hidden.person->Get<CapsuleCollider>() : Ref<CapsuleCollider>();
        // Show empties the person, which marks the entry for the erase below; erasing here would
        // upset the loop.
        if (!capsule || !IsInside(*capsule)) Show(hidden);
    }
    std::erase_if(_hidden, [](const Hidden& hidden) { return !hidden.person; });

    for (const Ref<CapsuleCollider>& person : _people) {
        // Without the check on Hides, the same person would gain another entry in each frame spent
        // inside.
        if (person && person->IsRunning() && IsInside(*person) && !Hides(person->Object())) Hide(person->Object());
    }
}

void EyeClearance::OnDisable() {
    // No late step follows to bring these people back, so it happens here.
    for (Hidden& hidden : _hidden) Show(hidden);
    _hidden.clear();
}

void EyeClearance::LookForPeople() {
    _untilLook = kLookSeconds;
    _people.clear();
    for (const Ref<CapsuleCollider>& capsule : Use<Scene>().Root().GetAllInChildren<CapsuleCollider>()) {
        if (_layers.Contains(capsule->Object().GetLayer()) && !capsule->IsTrigger()) _people.push_back(capsule);
    }
}

bool EyeClearance::IsInside(const CapsuleCollider& person) const {
    // A near plane of 0.3 and a room of 0.1 hide a person once the eye is within 0.4 of the
    // capsule's surface.
    const float clearance = Get<Camera>()->nearPlane + _room;
    return std::ranges::any_of(person.Shapes(),
                               [&](const Shape& shape) { return DistanceBetween(Position(), shape) < clearance; });
}

void EyeClearance::Hide(SceneObject& person) {
    Hidden hidden{person, {}};
    for (const Ref<Model>& model : person.GetAllInChildren<Model>()) {
        // Models that were off already are not recorded, so Show does not turn on what something
        // else had hidden.
        if (!model->IsEnabled()) continue;
        model->SetEnabled(false);
        hidden.models.push_back(model);
    }
    _hidden.push_back(std::move(hidden));
}

void EyeClearance::Show(Hidden& hidden) {
    for (const Ref<Model>& model : hidden.models) {
        if (model) model->SetEnabled(true);
    }
    hidden.person = {};
}

}  // namespace quendrel
