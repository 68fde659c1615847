#pragma once

#include <string>

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"
#include "player/movement/Player.h"

namespace quendrel {

class Risa;

/// Has Risa follow the player, each time the player walks into its trigger.
class RisaTriggerToChangeState final : public Component, public IContactListener {
public:
    static void Describe(Schema<RisaTriggerToChangeState>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    std::string _triggerTagName{kPlayerTag};
    Ref<Risa> _risa;
};

}  // namespace quendrel
