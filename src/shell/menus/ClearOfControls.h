#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

/// Shrinks a panel about its pivot, and never grows it, until it leaves a margin round each of the on-screen
/// controls: on a narrow screen the options would otherwise cut into the stick's ring and the hand's.
class ClearOfControls final : public Component {
public:
    static void Describe(Schema<ClearOfControls>& schema);

private:
    /// Late, so that a window resized this frame is drawn with the panel already clear.
    void OnLateFrame() override;
    void OnDisable() override;

    bool IsClear() const;
    void Scale(float scale);

    std::vector<Ref<SceneObject>> _controls;  ///< Their pictures, as drawn.
    float _margin = 8.0f;                     ///< Units.
    float _leastScale = 0.6f;
};

}  // namespace quendrel
