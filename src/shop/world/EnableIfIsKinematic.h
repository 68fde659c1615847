#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

/// Shows some objects only if the body beside it is kinematic at its start step. It follows no later change.
class EnableIfIsKinematic final : public Component {
public:
    static void Describe(Schema<EnableIfIsKinematic>& schema);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _sceneObjectsToSet;
    bool _checkOnStart = true;
};

}  // namespace quendrel
