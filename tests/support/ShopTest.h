#pragma once

#include <functional>
#include <optional>

#include "playtest/Driver.h"
#include "playtest/FreeShop.h"
#include "support/EngineTest.h"

namespace quendrel {

/// Plays the shipped scenes through the driver. Set `style`, `frameSeconds` and `options` first, if at all.
class ShopTest : public EngineTest {
protected:
    /// Loads a scene as it is shipped, and runs its first frame.
    Driver& Play(const std::string& scene);

    /// The shop without the day's script. The player is free, and its view has settled.
    Driver& PlayFreeShop(std::optional<StartPlace> start = {});

    /// The same, with a start that is worked out from the shop as it is loaded, before its first frame.
    Driver& PlayFreeShop(const std::function<std::optional<StartPlace>()>& start);

    /// Waits for a conversation, taps through it taking the choice so numbered wherever there are choices, and
    /// answers its title.
    std::string Converse(Driver& driver, std::size_t choice = 0);

    PlayStyle style = PlayStyle::Touch;

private:
    Driver& Load(const std::string& scene);

    std::optional<Driver> _driver;
};

}  // namespace quendrel
