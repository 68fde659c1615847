#pragma once

#include "engine/publisher/Publisher.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Takes the publisher's own overlays off the screen as its scene starts.
class GameScene final : public Component {
private:
    void OnStart() override {
        Use<Publisher>().SetLoadingPanelShown(false);
        Use<Publisher>().SetLogCanvasEnabled(false);
    }
};

}  // namespace quendrel
