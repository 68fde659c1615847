#include "support/ShopTest.h"

namespace quendrel {

Driver& ShopTest::Play(const std::string& scene) {
    Driver& driver = Load(scene);
    driver.Step();
    return driver;
}

Driver& ShopTest::PlayFreeShop(std::optional<StartPlace> start) {
    return PlayFreeShop([start] { return start; });
}

Driver& ShopTest::PlayFreeShop(const std::function<std::optional<StartPlace>()>& start) {
    LeaveOutTheDay(files);
    Driver& driver = Load(kShopScene);
    if (const auto place = start()) StartPlayerAt(*place);
    driver.Wait(1.0f);
    return driver;
}

Driver& ShopTest::Load(const std::string& scene) {
    GetEngine().LoadScene(scene);
    return _driver.emplace(GetEngine(), style, frameSeconds);
}

}  // namespace quendrel
