/*
 * Builds a conversation from a list node in two passes. The first gathers all labels, so that a
 * `next` can lead forward as well as back; the second fills in the lines and their choices,
 * turning each label into a line index. Unknown keys, unknown labels and choices without a text
 * are refused at their place in the data.
 */
#include "engine/dialogue/Conversation.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <span>

#include "engine/data/DataNode.h"

namespace quendrel {
namespace {

/// From each label to the index of its line.
using Labels = std::map<std::string, std::size_t>;

constexpr std::array<std::string_view, 4> kChoiceKeys{"text", "if", "script", "next"};
constexpr std::array<std::string_view, 7> kLineKeys{"text", "if", "script", "next", "label", "speaker", "choices"};

Labels ReadLabels(const std::vector<DataNode>& lines) {
    // `end` stands for the index past the last line, 3 in a conversation of three lines. Entering
    // it first also keeps any line from taking that label.
    Labels labels{{"end", lines.size()}};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const DataNode* label = lines[index].Find("label");
        if (label && !labels.emplace(label->Text(), index).second) label->Expected("a label that is not yet taken");
    }
    return labels;
}

/// `step.next` is left as it is unless the data names a line.
void ReadStep(DialogueStep& step, const DataNode& node, std::span<const std::string_view> keys, const Labels& labels,
              const Reader& reader) {
    // Called only because it fails on a key outside `keys`; the index is not needed.
    for (const DataEntry& entry : node.Entries()) entry.key.Choice(keys);
    if (const DataNode* text = node.Find("text")) step.text.Read(*text, reader);
    // The double `not` turns whatever the expression yields into true or false, as `Dialogue`
    // accepts nothing but true. `gold` becomes `return not not (gold)`.
    if (const DataNode* condition = node.Find("if")) step.condition = "return not not (" + condition->Text() + ")";
    if (const DataNode* script = node.Find("script")) step.script = script->Text();
    if (const DataNode* next = node.Find("next")) {
        const auto found = labels.find(next->Text());
        if (found == labels.end()) next->Expected("`end`, or the label of a line of this conversation");
        step.next = found->second;
    }
}

void ReadChoices(DialogueLine& line, const DataNode& node, const Labels& labels, const Reader& reader) {
    // Relies on `ReadStep` having read the line already, both for this text and for the `next`
    // handed to the choices.
    if (!line.text) node.Fail("expected a `text` for the line that these choices answer");
    if (node.Items().size() > DialogueLine::kMostChoices) {
        node.Fail(fmt::format("expected at most {} choices", DialogueLine::kMostChoices));
    }
    for (const DataNode& item : node.Items()) {
        DialogueStep& choice = line.choices.emplace_back();
        // A choice without a `next` of its own goes where its line goes.
        choice.next = line.next;
        ReadStep(choice, item, kChoiceKeys, labels, reader);
        if (!choice.text) item.Fail("expected a `text` for this choice");
    }
}

}  // namespace

void Conversation::Read(const DataNode& node, const Reader& reader) {
    const Labels labels = ReadLabels(node.Items());
    lines.clear();
    for (const DataNode& item : node.Items()) {
        DialogueLine& line = lines.emplace_back();
        // The new line is already counted, so this is the index after it: 1 for the first line,
        // and the end for the last.
        line.next = lines.size();
        ReadStep(line, item, kLineKeys, labels, reader);
        if (const DataNode* speaker = item.Find("speaker")) line.speaker.Read(*speaker, reader);
        if (const DataNode* choices = item.Find("choices")) ReadChoices(line, *choices, labels, reader);
    }
}

}  // namespace quendrel
