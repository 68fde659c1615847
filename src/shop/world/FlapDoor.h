#pragma once

#include "engine/physics/IContactListener.h"
#include "shop/world/SwingDoor.h"

namespace quendrel {

/// A door that lifts about its X axis, and lifts again rather than close on the player.
class FlapDoor : public SwingDoor, public IContactListener {
public:
    static void Describe(Schema<FlapDoor>& schema);

    void OnTriggerEnter(Collider& other) override;

protected:
    FlapDoor();

    void OnStart() override;

private:
    SwingTarget PlanSwing(bool isOpening) override;

    Ref<SceneObject> _doorPivot;

    float _defaultXRotation = 0.0f;
    float _openedXRotation = 0.0f;
    float _defaultYRotation = 0.0f;
    float _defaultZRotation = 0.0f;
};

}  // namespace quendrel
