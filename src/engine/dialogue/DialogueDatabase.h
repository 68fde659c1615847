#pragma once

#include <vector>

#include "engine/dialogue/ConversationSet.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Names the conversations that its scene can start.
class DialogueDatabase final : public Component {
public:
    static void Describe(Schema<DialogueDatabase>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool HasDistinctTitles() const;

    std::vector<Asset<ConversationSet>> _sets;
};

}  // namespace quendrel
