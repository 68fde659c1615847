#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace quendrel {

class Model;

/// Stands beside the model of a cup's liquid, and tells its material how full the cup is.
class LiquidFillCup final : public Component {
public:
    static void Describe(Schema<LiquidFillCup>& schema);

    /// A level high enough also shows a liquid that its template keeps hidden.
    void SetFillAmount(float fillAmount);
    void SetAllowFillChange(bool allowFillChange);
    void SetColor(const Color& color);

    float FillAmount() const { return _fillAmount; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float _fillAmount = 0.0f;
    bool _allowFillChange = false;  ///< Otherwise the material keeps the level that it had at start.
    bool _shouldWobble = false;
    bool _shouldAffectedByGravity = false;

    Ref<Model> _rend;
};

}  // namespace quendrel
