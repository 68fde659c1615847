#pragma once

#include <vector>

#include "engine/ui/UiButton.h"
#include "shell/menus/IImmersiveUI.h"
#include "shell/widgets/ButtonVisual.h"

namespace quendrel {

/// What all menus share: a canvas group that fades, controls that work only between the fades, and the hand-over
/// from one screen to the next. The pause key belongs to the screen that is fully shown.
class MenuScreen : public Component {
public:
    static void Describe(Schema<MenuScreen>& schema);

    virtual void TransitionUIIn() = 0;
    void TransitionUIOut(Ref<IImmersiveUI> immersiveUI, Action onBack);
    virtual void HideUI();

    void EnableAllButtons();
    void DisableAllButtons();
    void RevertButtonVisual();

protected:
    enum class TimeBase { Scaled, Unscaled };

    /// Where a resting pointer has to be for a control to light up as its screen appears.
    enum class HoverArea { Label, Control };

    /// `handOverTime` is that of the fade towards another screen.
    explicit MenuScreen(TimeBase handOverTime) : _handOverTime(handOverTime) {}

    /// The rule that every control of a menu is held to.
    template <class Rules>
    static void MustHaveVisual(Rules rules) {
        rules.Must("a control with a ButtonVisual", [](const auto& control) { return HasVisual(control); });
    }

    void AddControl(Ref<UiControl> control, HoverArea hoverArea = HoverArea::Label);
    void Bind(Ref<UiButton> button, Action action, HoverArea hoverArea = HoverArea::Label);

    /// Makes `button` lead to `next`, and `next` back here.
    void BindHandOver(Ref<UiButton> button, Ref<IImmersiveUI> next);

    /// Makes `button` fade everything to black, for good.
    void BindLeave(Ref<UiButton> button, Action onBlack);

    /// The back action that shows this screen again.
    Action WayBack();

    /// Stills the visuals of all controls but the clicked one, which has its click to show yet.
    void RevertVisualsExcept(Ref<UiControl> clicked);

    void FadeIn(TimeBase timeBase);
    void FadeOut(TimeBase timeBase, Action onHidden);

    bool AreButtonsEnabled() const { return _areButtonsEnabled; }

    float _transitionUIOutDuration = 0.25f;  ///< Seconds.
    float _transitionUIInDuration = 0.25f;

private:
    struct Entry {
        Ref<UiControl> control;
        Ref<ButtonVisual> visual;
        HoverArea hoverArea;
    };

    static bool HasVisual(Ref<UiControl> control);

    virtual void PauseManager_OnTryUnpause() {}

    void Fade(float alpha, float seconds, TimeBase timeBase, Action onComplete);

    TimeBase _handOverTime;
    std::vector<Entry> _controls;
    bool _areButtonsEnabled = false;
    Tween _fade;
};

}  // namespace quendrel
