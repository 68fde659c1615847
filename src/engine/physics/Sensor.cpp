/*
 * Works out on demand which bodies are inside the triggers of its object, keeping no list of its
 * own. Detections asks Physics for the colliders inside and puts them through Accepted, which
 * turns a collider into its body's object or null. OnTriggerEnter uses the same filter before it
 * invokes the event, so both agree on what counts.
 */
#include "engine/physics/Sensor.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace quendrel {

void Sensor::Describe(Schema<Sensor>& schema) {
    schema.Field("layers", &Sensor::_layers);
    schema.Field("tags", &Sensor::_tags);
    schema.Field("onDetected", &Sensor::_onDetected);
    schema.Check({}, "a trigger collider on the same object", [](const Sensor& sensor) {
        return std::ranges::any_of(sensor.Object().GetAll<Collider>(),
                                   [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
    });
}

std::vector<Ref<SceneObject>> Sensor::Detections() const {
    std::vector<Ref<SceneObject>> objects;
    if (!IsRunning()) return objects;
    for (const Ref<Collider>& collider : Use<Physics>().Inside(Object())) {
        const Ref<SceneObject> object = Accepted(*collider);
        // A body with several colliders inside turns up once per collider, so repeats are dropped
        // and the first keeps its place.
        if (object && std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

bool Sensor::Detects(const SceneObject& object) const {
    return std::ranges::any_of(Detections(), [&object](const auto& detected) { return detected.Get() == &object; });
}

void Sensor::OnEnable() { Use<Physics>().ForgetInside(Object()); }

void Sensor::OnTriggerEnter(Collider& other) {
    if (Accepted(other)) _onDetected.Invoke();
}

SceneObject* Sensor::Accepted(const Collider& collider) const {
    const Ref<Body> body = collider.Object().GetInParents<Body>();
    if (!body || !collider.IsRunning() || collider.IsTrigger() || collider.Object().IsDoomed()) return nullptr;
    // The tag is read from the body's object but the layer from the collider's own, so one
    // collider of a body may count while another does not.
    const bool hasTag = _tags.empty() || std::ranges::find(_tags, body->Object().Tag()) != _tags.end();
    return hasTag && _layers.Contains(collider.Object().GetLayer()) ? &body->Object() : nullptr;
}

}  // namespace quendrel
