#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace quendrel {

/// Stands in for the publisher's SDK, behind the five operations that the game asks of it. It uses no network.
class Publisher {
public:
    void ShowInterstitialAdvert() { Log::Info("Publisher: an advert would show now"); }
    void SetLoadingPanelShown(bool isShown) { Log::Info("Publisher: loading panel {}", isShown ? "shown" : "hidden"); }
    void SetLogCanvasEnabled(bool isEnabled) { Log::Info("Publisher: log canvas {}", isEnabled ? "on" : "off"); }

    void OpenPrivacyPolicy() const { OnPrivacyPolicyOpened.Raise(); }
    void OpenCustomerService() const { OnCustomerServiceOpened.Raise(); }

    Event<> OnPrivacyPolicyOpened;
    Event<> OnCustomerServiceOpened;
};

}  // namespace quendrel
