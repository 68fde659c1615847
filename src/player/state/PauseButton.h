#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Shows the on-screen pause button only while a press on it would open the pause menu: in a conversation or a
/// take-over the pause is refused, and a tap there would only move the conversation on; just after the menu has
/// closed, a press is lost.
class PauseButton final : public Component {
public:
    static void Describe(Schema<PauseButton>& schema);

private:
    /// Late, so that the frame is drawn as the pause manager would answer a press in the next one.
    void OnLateFrame() override;

    Ref<SceneObject> _button;  ///< Not this component's own object, which must keep stepping while it is hidden.
};

}  // namespace quendrel
