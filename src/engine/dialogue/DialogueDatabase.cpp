/*
 * Offers the conversations of its sets to `Dialogue` when the component is created, and stops
 * whichever conversation is running when it is destroyed. The component is registered as their
 * owner, so they go off offer with it and are not taken back by hand.
 */
#include "engine/dialogue/DialogueDatabase.h"

#include <set>

#include "engine/data/Schema.h"
#include "engine/dialogue/Dialogue.h"

namespace quendrel {

void DialogueDatabase::Describe(Schema<DialogueDatabase>& schema) {
    schema.Field("sets", &DialogueDatabase::_sets).Required();
    // `Dialogue` keeps conversations by title, so the same one in two sets would clash there.
    schema.Check("sets", "each title in one set only", &DialogueDatabase::HasDistinctTitles);
}

void DialogueDatabase::OnCreate() {
    for (const Asset<ConversationSet>& set : _sets) {
        for (const auto& [title, conversation] : set->conversations) {
            Use<Dialogue>().AddConversation(*this, title, conversation);
        }
    }
}

void DialogueDatabase::OnDestroy() { Use<Dialogue>().StopConversation(); }

bool DialogueDatabase::HasDistinctTitles() const {
    std::set<std::string> titles;
    for (const Asset<ConversationSet>& set : _sets) {
        for (const auto& entry : set->conversations) {
            if (!titles.insert(entry.first).second) return false;
        }
    }
    return true;
}

}  // namespace quendrel
