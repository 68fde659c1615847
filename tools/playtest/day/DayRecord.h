#pragma once

#include <cstdint>

#include "engine/core/Trackable.h"
#include "playtest/day/DayBot.h"

namespace quendrel {

/// Watches a day, and keeps what it is judged by.
class DayRecord final : public Trackable {
public:
    explicit DayRecord(Engine& engine);

    /// After every frame.
    void Observe();

    /// Of where the player stood and looked in each frame, of all that was logged, and of each stage's bodies.
    std::uint64_t Hash() const { return _hash; }

    std::function<void(DayBot::Stage)> onStage;

    std::vector<std::string> errors;
    float ordered = 0.0f;  ///< The price of all that the customers asked for.
    float cash = 0.0f;     ///< In the register.

private:
    void Mix(std::span<const std::byte> bytes);
    void Mix(const Vec3& vector) { Mix(std::as_bytes(std::span(&vector, 1))); }
    void EnterShop();

    Engine& _engine;
    Ref<LevelScene_Day1> _day;
    std::optional<DayBot::Stage> _stage;
    std::uint64_t _hash;
};

}  // namespace quendrel
