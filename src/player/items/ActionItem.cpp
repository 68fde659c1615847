/*
 * Adds a consumable flag to an inventory item; the base `Use` only logs the label and ignores its
 * user.
 */
#include "player/items/ActionItem.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ActionItem::Describe(Schema<ActionItem>& schema) {
    schema.Inherit<InventoryItem>();
    schema.Field("consumable", &ActionItem::consumable);
}

void ActionItem::Use(SceneObject& /*user*/) const { Log::Info("Using action: {}", Label()); }

}  // namespace quendrel
