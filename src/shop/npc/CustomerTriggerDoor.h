#pragma once

#include "engine/physics/IContactListener.h"
#include "engine/scene/Component.h"

namespace quendrel {

class EntranceDoor;

/// Opens the entrance for a customer who walks into its trigger towards the door, from either side.
class CustomerTriggerDoor final : public Component, public IContactListener {
public:
    static void Describe(Schema<CustomerTriggerDoor>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<EntranceDoor> _entranceDoor;
};

}  // namespace quendrel
