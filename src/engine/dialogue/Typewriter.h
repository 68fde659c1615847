#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace quendrel {

class UiText;

/// Brings out the text on its object letter by letter, in scaled time.
class Typewriter final : public Component {
public:
    static void Describe(Schema<Typewriter>& schema);

    void Type(std::string text);
    bool IsTyping() const { return _typing.IsRunning(); }

    /// Shows the whole text at once.
    void Stop();

    Event<> OnFinished;  ///< After `onEnd`.

private:
    void Finish();

    float _charactersPerSecond = 30.0f;
    float _longestSeconds = 1.5f;  ///< A long line is typed faster, so that no language waits longer than another.
    EventList _onBegin;
    EventList _onEnd;

    Tween _typing;
};

}  // namespace quendrel
