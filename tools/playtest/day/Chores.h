#pragma once

#include "playtest/day/Barista.h"
#include "shop/day/LevelScene_Day1.h"

namespace quendrel {

/// What a player who is free to move does next, at any point of the night.
class Chores {
public:
    explicit Chores(Driver& driver) : _driver(driver), _errands(driver), _barista(driver) {}

    /// One small step, such as opening a door or fetching a lid.
    void DoNext(LevelScene_Day1::Stage stage);

private:
    /// These are false when there is nothing of the kind to do.
    bool TakeMoney();
    bool AttendToCustomer();

    void OpenUp();
    void GetBehindTheFlap();
    void WaitAtTheCounter();
    void CloseUp();
    void MopTheFloor();
    void GoHome();

    /// Uses the nearest `T` that can be used and passes the test. False if there is none.
    template <class T, class Test>
    bool UseNearest(Test isWanted);

    Driver& _driver;
    Errands _errands;
    Barista _barista;
};

}  // namespace quendrel
