#pragma once

#include "playtest/chaos/Fumbler.h"
#include "playtest/day/Barista.h"

namespace quendrel {

/// The worst player there is. Like the bot, it has nothing but input to do harm with, and the window's size.
class Vandal {
public:
    Vandal(Driver& driver, Random& random) : _driver(driver), _random(random) {}

    /// One act after another, for about so long. Then it lets go of everything.
    void Rampage(float seconds);

    /// After every frame. During a rampage it adds stray presses, and cuts short an act that has had its time.
    void OnFrame();

    /// Ends the rampage with the next frame.
    void Stop() { _endOfRampage = 0.0; }

    std::function<void(std::string_view)> onAct;

private:
    struct Act {
        std::string_view name;
        void (Vandal::*perform)();
    };
    struct TimeIsUp {};

    static const std::vector<Act> kActs;
    static constexpr std::chrono::seconds kDesktopPatience{5};

    void Mash();
    void PressControls();
    void Pause();
    void UseWhatIsNear();
    void UseAnything();
    void RingTheBell();
    void TalkToAnyone();
    void Throw();
    void Litter();
    void MakeAnyDrink();
    void RunOff();
    void Leap();
    void Stall();
    void LoseFocus();
    void ResizeWindow();
    void AwaitTheWindow(Int2 size);

    /// Goes up to one of the things, and presses use a few times.
    void Pester(const std::vector<Driver::Thing>& things);
    void LookAnywhere();
    double Now() const;

    template <class T>
    std::vector<Driver::Thing> All() const;

    Driver& _driver;
    Random& _random;
    Fumbler _fumbler{_driver, _random};
    Errands _errands{_driver};
    double _endOfRampage = 0.0;
    std::optional<double> _endOfAct;
    float _straysPerSecond = 0.0f;
};

}  // namespace quendrel
