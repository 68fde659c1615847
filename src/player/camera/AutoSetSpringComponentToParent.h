#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Lets the two springs beside it move its object's parent, whichever that turns out to be.
class AutoSetSpringComponentToParent final : public Component {
public:
    static void Describe(Schema<AutoSetSpringComponentToParent>& schema);

    /// Goes up one level only.
    static SceneObject* GetOutermostParent(const SceneObject& currentTransform) { return currentTransform.Parent(); }

private:
    void OnStart() override;
};

}  // namespace quendrel
