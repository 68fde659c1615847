/*
 * Keeps a cup's fill level and writes it to the liquid's material. SetFillAmount only stores the
 * level; OnFrame passes it on while changes are allowed, so a pour needs SetAllowFillChange(true)
 * first.
 */
#include "shop/drinks/LiquidFillCup.h"

#include "engine/data/Schema.h"
#include "engine/render/Model.h"

namespace quendrel {
namespace {

constexpr float kShownAbove = 0.54f;

}  // namespace

void LiquidFillCup::Describe(Schema<LiquidFillCup>& schema) {
    using Self = LiquidFillCup;
    schema.Field("_fillAmount", &Self::_fillAmount);
    schema.Field("_allowFillChange", &Self::_allowFillChange);
    schema.Field("_shouldWobble", &Self::_shouldWobble);
    schema.Field("_shouldAffectedByGravity", &Self::_shouldAffectedByGravity);
    schema.Needs<Model>();
}

void LiquidFillCup::OnCreate() { _rend = Get<Model>(); }

void LiquidFillCup::OnStart() {
    // Written once whatever _allowFillChange says, so that a cup with a fixed level shows it too.
    _rend->SetFloat("_Fill", _fillAmount);
    _rend->SetInt("_ShouldWobble", _shouldWobble ? 1 : 0);
    _rend->SetInt("_ShouldAffectedByGravity", _shouldAffectedByGravity ? 1 : 0);
}

void LiquidFillCup::OnFrame() {
    if (_allowFillChange) _rend->SetFloat("_Fill", _fillAmount);
}

void LiquidFillCup::SetFillAmount(float fillAmount) {
    _fillAmount = fillAmount;
    // Exactly 0.54 does not show the liquid yet. Nothing here hides it again, so a later, lower
    // level leaves it visible.
    if (_fillAmount > kShownAbove) _rend->SetEnabled(true);
}

void LiquidFillCup::SetAllowFillChange(bool allowFillChange) {
    _allowFillChange = allowFillChange;
    Log::Info("出奶茶2{}", allowFillChange ? "True" : "False");
}

void LiquidFillCup::SetColor(const Color& color) { _rend->color = color; }

}  // namespace quendrel
