#pragma once

#include <vector>

#include "shell/widgets/ButtonVisual.h"

namespace quendrel {

/// A group of buttons that is disabled as a whole when one is clicked. It is empty until it is refreshed.
class ButtonVisualParentIdentifier final : public Component {
public:
    static void Describe(Schema<ButtonVisualParentIdentifier>& schema);

    void DisableAllButtons();
    void RefreshButtonVisuals() { _buttonVisuals = Object().GetAllInChildren<ButtonVisual>(); }

private:
    std::vector<Ref<ButtonVisual>> _buttonVisuals;
};

}  // namespace quendrel
