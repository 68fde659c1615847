#pragma once

#include <string>
#include <vector>

#include "engine/localization/LocalizedString.h"

namespace quendrel {

/// What lines and choices have in common.
struct DialogueStep {
    LocalizedString text;
    std::string condition;  ///< A script that returns whether the step is on offer; empty for always.
    std::string script;     ///< Runs when the step is taken.
    std::size_t next = 0;   ///< The line that follows. Past the last one the conversation is over.
};

/// One without a text only runs its script and leads on.
struct DialogueLine : DialogueStep {
    static constexpr std::size_t kMostChoices = 3;

    LocalizedString speaker;
    std::vector<DialogueStep> choices;
};

/// Written as a list of lines; docs/data.md has the form.
struct Conversation {
    std::vector<DialogueLine> lines;

    void Read(const DataNode& node, const Reader& reader);
};

}  // namespace quendrel
