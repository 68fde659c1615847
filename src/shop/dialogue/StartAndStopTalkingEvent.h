#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quendrel {

class UiText;

/// Turns the start and the end of a subtitle's typing into the typewriter's ticks and the speaker's talking state.
class StartAndStopTalkingEvent final : public Component {
public:
    static void Describe(Schema<StartAndStopTalkingEvent>& schema);

    void StartTalking();
    void StopTalking();

private:
    void OnCreate() override;

    std::string _silentString = " ";  ///< A line of just this is a pause, not speech.

    Ref<UiText> _textLabel;
};

}  // namespace quendrel
