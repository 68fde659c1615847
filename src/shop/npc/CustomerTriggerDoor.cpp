/*
 * Narrows trigger contacts down to customers who are facing the door, so one who has just come
 * through does not open it again.
 */
#include "shop/npc/CustomerTriggerDoor.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "shop/npc/Customer.h"
#include "shop/world/EntranceDoor.h"

namespace quendrel {

void CustomerTriggerDoor::Describe(Schema<CustomerTriggerDoor>& schema) {
    schema.Field("_entranceDoor", &CustomerTriggerDoor::_entranceDoor).Required();
    schema.Needs<Collider>();
}

void CustomerTriggerDoor::OnTriggerEnter(Collider& other) {
    if (!other.Get<Customer>()) return;
    const Vec3 towardsDoor = Normalized(_entranceDoor->Position() - other.Position());
    // Positive means less than 90 degrees off the door's direction: facing it gives 1, sideways 0
    // and away -1, and only the first opens it.
    if (glm::dot(towardsDoor, other.Object().Forward()) > 0.0f) _entranceDoor->OpenDoorWithCloseDoorTimer();
}

}  // namespace quendrel
