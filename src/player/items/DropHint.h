#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Keeps its object, the control hint for dropping, switched on while the held item can be dropped.
class DropHint final : public Component {
private:
    void OnStart() override;

    void EquipableSwitcher_OnEquipItem();
    void EquipableSwitcher_OnUnequipItem();
    void EquipableSwitcher_OnAllowAction() { ShowIfDroppable(true); }
    void EquipableSwitcher_OnDisallowAction() { ShowIfDroppable(false); }

    void ShowIfDroppable(bool isShown);

    bool _isEquipped = false;
};

}  // namespace quendrel
