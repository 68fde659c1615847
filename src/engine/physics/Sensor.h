#pragma once

#include <string>
#include <vector>

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace quendrel {

/// Knows which bodies are inside the trigger collider on its object: moving, sleeping or kinematic.
/// It notices one with the next fixed step, and forgets at once what is destroyed, switched off or made a trigger.
class Sensor final : public Component, public IContactListener {
public:
    static void Describe(Schema<Sensor>& schema);

    /// The objects of the bodies, each once, in the order they came.
    std::vector<Ref<SceneObject>> Detections() const;
    bool Detects(const SceneObject& object) const;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    /// The object that `collider` counts as; null if the filters leave it out.
    SceneObject* Accepted(const Collider& collider) const;

    LayerMask _layers = LayerMask::All();
    std::vector<std::string> _tags;  ///< Empty for any.
    EventList _onDetected;
};

}  // namespace quendrel
