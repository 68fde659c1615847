/*
 * Tries full size in each late frame and, if that overlaps a control, bisects the scale, setting
 * each try on the object before measuring it.
 */
#include "shell/menus/ClearOfControls.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {
namespace {

constexpr int kHalvings = 8;  // Settles the scale within a few thousandths.

}  // namespace

void ClearOfControls::Describe(Schema<ClearOfControls>& schema) {
    using Self = ClearOfControls;
    schema.Field("_controls", &Self::_controls).Required();
    schema.Field("_margin", &Self::_margin);
    schema.Field("_leastScale", &Self::_leastScale).Positive();
}

void ClearOfControls::OnLateFrame() {
    Scale(1.0f);
    if (IsClear()) return;
    // Taken as clear untested, so the panel rests here if no larger try fits. From 0.6 and 1 the
    // first try is 0.8; if that is clear, the next is 0.9.
    float clear = _leastScale;
    float over = 1.0f;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float middle = (clear + over) / 2.0f;
        Scale(middle);
        (IsClear() ? clear : over) = middle;
    }
    // The last try may have overlapped, so the best clear one is set again.
    Scale(clear);
}

void ClearOfControls::OnDisable() { Scale(1.0f); }

bool ClearOfControls::IsClear() const {
    const Ui& ui = Use<Ui>();
    const UiFrame panel = ui.FrameOf(Object());
    return std::ranges::none_of(_controls, [&](const Ref<SceneObject>& control) {
        if (!control->IsActive()) return false;
        const UiFrame picture = ui.FrameOf(*control);
        const Vec2 margin = picture.scale * _margin;
        const Vec2 shared =
            glm::min(panel.Max() + margin, picture.Max()) - glm::max(panel.origin - margin, picture.origin);
        // Both axes must overlap, and edges that merely touch count as clear.
        return shared.x > 0.0f && shared.y > 0.0f;
    });
}

void ClearOfControls::Scale(float scale) { Object().SetLocalScale(Vec3(scale, scale, 1.0f)); }

}  // namespace quendrel
