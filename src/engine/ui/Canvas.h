#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Shows the images and texts on and below its object, in file order, and lets pointers reach the controls there.
/// A canvas below another keeps its place and its groups' opacity, but is drawn by its own order.
class Canvas final : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    int _order = 0;  ///< Higher is further in front.
};

}  // namespace quendrel
