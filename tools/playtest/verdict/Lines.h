#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"

namespace quendrel {

class Engine;
class UiButton;
struct Conversation;
struct DialogueLine;

/// Every line that a conversation reaches, for the choices made, is shown whole on the screen, and whoever is
/// spoken with is drawn and in sight as it ends. What leads from one line to the next is read from the
/// conversations themselves, so the rule holds for any that are written.
class Lines final : public Trackable {
public:
    explicit Lines(Engine& engine);

    /// After every frame. It throws a `std::runtime_error` that says what was missed.
    void Check();

private:
    struct Place {
        std::string title;
        const Conversation* conversation = nullptr;
        std::size_t index = 0;
    };

    void Dialogue_OnLineChanged();
    void Dialogue_OnLineEnding();
    void Choice_OnClicked(std::size_t index);
    void WatchChoices();

    /// Between lines only the lines that a condition kept back, or that have no text, may be passed over.
    bool Reaches(const Conversation& conversation, std::size_t from, std::size_t to, std::size_t depth = 0) const;
    void MustBeShown(const DialogueLine& line);
    void MustBeInSight();
    std::optional<Place> Find(const DialogueLine& line) const;
    void Fail(std::string what);

    Engine& _engine;
    std::optional<Place> _current;
    std::vector<std::size_t> _ways = {0};  ///< The lines that the conversation may go on to.
    std::optional<Place> _chooser;         ///< The line whose choices were last left, by one of them.
    std::vector<std::size_t> _choiceWays;  ///< Where each of its choices leads.
    std::vector<Ref<UiButton>> _choices;   ///< Of the subtitles, in their order, since they were first offered.
    std::optional<std::string> _fault;     ///< Held until the frame is over, since the engine is in an event.
};

}  // namespace quendrel
