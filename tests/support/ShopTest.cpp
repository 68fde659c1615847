#include "support/ShopTest.h"

namespace quendrel {

Driver& ShopTest::Play(const std::string& scene) {
    Driver& driver = Load(scene);
    driver.Step();
    return driver;
}

Driver& ShopTest::PlayFreeShop(std::optional<StartPlace> start) {
    LeaveOutTheDay(files);
    Driver& driver = Load(kShopScene);
    if (start) StartPlayerAt(*start);
    driver.Wait(1.0f);
    return driver;
}

Driver& ShopTest::Load(const std::string& scene) {
    GetEngine().LoadScene(scene);
    return _driver.emplace(GetEngine(), style, frameSeconds);
}

}  // namespace quendrel
