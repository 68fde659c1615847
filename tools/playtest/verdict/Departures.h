#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"

namespace quendrel {

class Customer;
class Engine;
class StoreManager;

/// Each customer who leaves walks to the exit and is gone within a few seconds of reaching it, and none is left when
/// the shop closes behind the player. Each throws a `std::runtime_error` that names who stayed.
class Departures final : public Trackable {
public:
    explicit Departures(Engine& engine) : _engine(engine) {}

    /// After every frame.
    void Check();

    /// Once the night is over.
    void MustAllBeGone() const;

private:
    struct Leaving {
        Ref<Customer> customer;
        std::string label;
        bool isNearTheExit = false;
        std::optional<double> arrivedAt;  ///< There, by its own reckoning. Unscaled, as the exit's own wait is.
    };

    void Watch();

    Engine& _engine;
    Ref<StoreManager> _store;  ///< Of the shop as it was last entered.
    std::vector<Leaving> _leaving;
    std::vector<std::string> _present;  ///< At the last look in the shop.
};

}  // namespace quendrel
