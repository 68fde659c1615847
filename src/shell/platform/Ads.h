#pragma once

#include "engine/publisher/Publisher.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Asks for an interstitial advert each time it is enabled.
class Ads final : public Component {
private:
    void OnEnable() override { Use<Publisher>().ShowInterstitialAdvert(); }
};

}  // namespace quendrel
