#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// The ears, which belong on the main camera's object. Of several, the one switched on last hears.
class AudioListener final : public Component {
private:
    void OnEnable() override { Use<Audio>().HearFrom(*this); }
};

}  // namespace quendrel
