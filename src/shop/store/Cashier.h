#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// The register, as the place that money flies to.
class Cashier final : public Component {
public:
    static inline Ref<Cashier> Instance;

    static void Describe(Schema<Cashier>& schema);

    Ref<SceneObject> GetReceiveMoneyTransform() const { return _moneyReceiveTransform; }

private:
    void OnCreate() override { Instance = this; }

    Ref<SceneObject> _moneyReceiveTransform;
};

}  // namespace quendrel
