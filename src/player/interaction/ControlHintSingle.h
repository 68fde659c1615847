#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quendrel {

class UiText;

/// One line of the control hints: a button's icon, and what that button would do.
class ControlHintSingle final : public Component {
public:
    enum class ControlButton { PrimaryInteract, SecondaryInteract };

    static void Describe(Schema<ControlHintSingle>& schema);

    void SetControlHintText(const std::string& text);

    /// Switches that button's icon on, and leaves the other as it is.
    void SetupControlPrompt(const std::string& text, ControlButton controlButton);

private:
    Ref<UiText> _controlHintText;
    ControlButton _controlButton = ControlButton::PrimaryInteract;
    Ref<SceneObject> _primaryInteractSceneObject;
    Ref<SceneObject> _secondaryInteractSceneObject;
};

}  // namespace quendrel
