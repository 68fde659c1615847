#pragma once

#include <set>

#include "playtest/day/DayBot.h"

namespace quendrel {

/// Saves one picture of each stage, each conversation and each scripted moment, numbered in the order they come.
class Album {
public:
    Album(DayBot& bot, std::filesystem::path folder);

    /// After every frame.
    void Observe();

private:
    struct Appointment {
        std::string name;
        double time;
    };

    /// The first time that it is asked for this name, books a picture `delay` seconds ahead.
    void Book(const std::string& name, bool isHappening, double delay = 0.0);
    void WatchTheShop(DayBot::Stage stage);

    DayBot& _bot;
    Engine& _engine;
    std::filesystem::path _folder;
    std::set<std::string> _booked;
    std::vector<Appointment> _appointments;
    int _count = 0;
};

}  // namespace quendrel
