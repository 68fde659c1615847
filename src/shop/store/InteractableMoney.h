#pragma once

#include "engine/scene/Component.h"
#include "player/interaction/IInteractable.h"

namespace quendrel {

/// A note or a coin. Taken, it flies into the register.
class InteractableMoney final : public Component, public IInteractable {
public:
    static inline Event<InteractableMoney&> OnAnyMoneyTaken;

    static void Describe(Schema<InteractableMoney>& schema);
    static void ResetStaticData() { OnAnyMoneyTaken.Clear(); }

    void Interact() override;
    void AssignValue(float value) { _moneyValue = value; }
    float GetMoneyValue() const { return _moneyValue; }

private:
    float _moneyValue = 0.0f;
};

}  // namespace quendrel
