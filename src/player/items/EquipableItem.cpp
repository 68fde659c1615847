/*
 * Adds the settings of a holdable item to those of InventoryItem and makes the object that shows
 * it in the hand.
 */
#include "player/items/EquipableItem.h"

#include "engine/data/Schema.h"

namespace quendrel {

void EquipableItem::Describe(Schema<EquipableItem>& schema) {
    using Self = EquipableItem;
    schema.Inherit<InventoryItem>();
    // Required, because InstantiateInHand uses the template without testing it.
    schema.Field("equipableTemplate", &Self::equipableTemplate).Required();
    schema.Field("canStore", &Self::canStore);
    schema.Field("isNotTrashable", &Self::isNotTrashable);
    schema.Field("isNotDroppable", &Self::isNotDroppable);
}

SceneObject& EquipableItem::InstantiateInHand(SceneObject& hand) const {
    return equipableTemplate.Instantiate({.parent = &hand, .position = hand.Position(), .rotation = hand.Rotation()});
}

}  // namespace quendrel
