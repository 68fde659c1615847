/*
 * Describes a file of conversations, which must give a value for `conversations`.
 */
#include "engine/dialogue/ConversationSet.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ConversationSet::Describe(Schema<ConversationSet>& schema) {
    schema.Field("conversations", &ConversationSet::conversations).Required();
}

}  // namespace quendrel
