#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Lets event lists switch one object on and off.
class EnableDisable final : public Component {
public:
    static void Describe(Schema<EnableDisable>& schema);

    void Enable() { _sceneObjectToEnableDisable->SetActive(true); }
    void Disable() { _sceneObjectToEnableDisable->SetActive(false); }

private:
    Ref<SceneObject> _sceneObjectToEnableDisable;
};

}  // namespace quendrel
