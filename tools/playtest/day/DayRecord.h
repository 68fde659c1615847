#pragma once

#include <cstdint>

#include "engine/core/Trackable.h"
#include "playtest/day/DayBot.h"

namespace quendrel {

class InteractableMoney;

/// A stage, as it began.
struct StageStart {
    DayBot::Stage stage;
    /// Whether it began as the customer at the counter walked out before its order was ever in the player's hand:
    /// what the night waits for between taking an order and handing it over can then no longer come.
    bool isAfterAnUnheldOrder = false;
};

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
    std::vector<std::string> warnings;
    std::vector<StageStart> stages;  ///< As they came, since the shop was last entered.

    // Money, as the customers and the player moved it in the day now played.
    float ordered = 0.0f;    ///< The price of all that the customers asked for.
    float delivered = 0.0f;  ///< The price of the orders that were handed over.
    float paidOut = 0.0f;    ///< The worth of the notes and coins that the customers left.
    float taken = 0.0f;      ///< Of those, what the player took.
    float cash = 0.0f;       ///< In the register.

private:
    void Mix(std::span<const std::byte> bytes);
    void Mix(const Vec3& vector) { Mix(std::as_bytes(std::span(&vector, 1))); }
    void EnterShop();
    void CountNewMoney();

    /// In every event that the day's script hears, and after every frame.
    void NoteStage();

    Engine& _engine;
    Ref<LevelScene_Day1> _day;
    std::optional<DayBot::Stage> _stage;
    float _awaitingDelivery = 0.0f;                  ///< The price of the order at the counter.
    std::vector<Asset<InventoryItem>> _order;        ///< At the counter.
    bool _hasHeldTheOrder = false;                   ///< Any of it, since it was given.
    bool _hasAnOrderLeftUnheld = false;              ///< With its customer, in this frame.
    std::vector<Ref<InteractableMoney>> _moneySeen;  ///< That still lies about.
    std::uint64_t _hash;
};

}  // namespace quendrel
