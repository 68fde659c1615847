/*
 * Describes an item's data, finds items by identifier and turns them into pickups in the world.
 * Both ways of spawning end in one routine, which gives the new pickup its item and number before
 * it wakes. Blank identifiers are filled in before an item is serialized.
 */
#include "player/items/InventoryItem.h"

#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/render/Texture.h"
#include "player/items/IdLookup.h"
#include "player/items/Pickup.h"

namespace quendrel {
namespace {

constexpr int kHighestSellValue = 10'000;  // A price is paid out as objects, one for each note.

}  // namespace

void InventoryItem::Describe(Schema<InventoryItem>& schema) {
    using Self = InventoryItem;
    schema.Field("itemID", &Self::itemID);
    schema.Field("_localizedDisplayName", &Self::_localizedDisplayName);
    schema.Field("description", &Self::description);
    schema.Field("icon", &Self::icon);
    schema.Field("pickup", &Self::pickup).Required();
    schema.Field("stackable", &Self::stackable);
    schema.Field("sellValue", &Self::sellValue).Within(0, kHighestSellValue);
}

Asset<InventoryItem> InventoryItem::GetFromID(Services& services, const std::string& itemID) {
    // One lookup serves all calls. It is built on the first of them, and each call passes its own
    // services on to it.
    static IdLookup<InventoryItem> itemLookupCache("", &InventoryItem::GetItemID);
    return itemLookupCache.Find(services, itemID);
}

Pickup& InventoryItem::SpawnPickup(const Vec3& position, int number) const {
    // With no rotation given, the pickup takes that of its template.
    return SpawnPickup(position, pickup.Object().Rotation(), number);
}

Pickup& InventoryItem::SpawnPickup(const Vec3& position, const Quat& rotation, int number) const {
    // The copy stays inactive until `Setup` is done; otherwise it could start with the item and
    // number of the template.
    Pickup& spawned = pickup.Instantiate({.position = position, .rotation = rotation, .active = false});
    spawned.Setup(this, number);
    spawned.Object().SetActive(true);
    return spawned;
}

void InventoryItem::OnBeforeSerialize(Random& random) { FillBlankId(itemID, random); }

}  // namespace quendrel
