#pragma once

#include <map>
#include <string>

#include "engine/data/Asset.h"
#include "engine/dialogue/Conversation.h"

namespace quendrel {

/// A file of conversations, by title.
class ConversationSet final : public DataAsset {
public:
    static void Describe(Schema<ConversationSet>& schema);

    std::map<std::string, Conversation> conversations;
};

}  // namespace quendrel
