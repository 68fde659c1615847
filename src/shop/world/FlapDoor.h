#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/physics/Sensor.h"
#include "shop/world/SwingDoor.h"

namespace quendrel {

/// A door that lifts about its X axis, and lifts again rather than close on the player. Where it knows its way, it
/// does not offer to close on the player who stands there, and says why when asked to.
class FlapDoor : public SwingDoor, public IContactListener {
public:
    static void Describe(Schema<FlapDoor>& schema);

    void Interact() override;
    bool GetAnyInteractableAction() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    FlapDoor();

    void OnStart() override;

private:
    SwingTarget PlanSwing(bool isOpening) override;
    bool IsPlayerInTheWay() const;

    Ref<SceneObject> _doorPivot;
    Ref<Sensor> _way;  ///< What the leaf sweeps as it closes, down to the floor.

    float _defaultXRotation = 0.0f;
    float _openedXRotation = 0.0f;
    float _defaultYRotation = 0.0f;
    float _defaultZRotation = 0.0f;
};

}  // namespace quendrel
