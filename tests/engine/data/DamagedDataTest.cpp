/*
 * Feeds the loader and the event lists data that would crash or go round for ever, and checks that
 * each case ends in a message instead.
 */
#include "engine/data/DataError.h"
#include "engine/data/Registry.h"
#include "engine/data/Schema.h"
#include "shop/world/EventInvoker.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::HasSubstr;

struct Trusting final : Component {
    static void Describe(Schema<Trusting>& schema) {
        // The check follows the object without looking for null, so a null reference must be
        // refused before the check is run.
        schema.Field("other", &Trusting::other).Must("one with a parent", [](auto object) { return object->Parent(); });
    }

    Ref<SceneObject> other;
};

class DamagedDataTest : public EngineTest {};

/// A list of `levels` aliases, of which each stands for eight of the one before.
std::string MultiplyingAliases(int levels) {
    // The text grows by one short entry a level, but what it stands for grows eightfold: at 12
    // levels the last entry holds 8^11, about 8.6 billion, copies of the first.
    std::string yaml = "[&a0 [0]";
    for (int level = 1; level < levels; ++level) {
        yaml += fmt::format(", &a{1} [*a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}, *a{0}]", level - 1, level);
    }
    return yaml + "]";
}

TEST_F(DamagedDataTest, WhatWouldCrashOrNeverEndIsRefusedWithAFilesName) {
    // The item's pickup is the brood template, and a child of that template spawns the same item,
    // so each copy would call for another.
    files.Write("items/brood.yaml", "{type: EquipableItem, pickup: brood, equipableTemplate: held/cup}");
    files.Write("templates/brood.yaml", "{Pickup: {}, children: [{PickupSpawner: {_item: items/brood}}]}");
    const std::pair<std::string, const char*> cases[] = {
        {"tag: " + MultiplyingAliases(12), "Damaged.yaml:1: expected aliases that stand for less"},
        {"Trusting: {other: ~}", "Damaged.yaml:1: Trusting.other: expected one with a parent"},
        {"PickupSpawner: {_item: items/brood}", "Damaged.yaml: expected an end to the copies of 'brood'"},
    };
    for (const auto& [object, message] : cases) {
        Restart();
        Use<Registry>().Add<Trusting>();
        files.Write("scenes/Damaged.yaml", "- {" + object + "}");
        EXPECT_THAT([this] { GetEngine().LoadScene("Damaged"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(DamagedDataTest, EventListsThatCallEachOtherAreCutShortEachTime) {
    Add(R"(
- name: Echo
  EventInvoker:
    EventList: [{target: ., call: EventInvoker.InvokeEvents}, {target: ., call: EventInvoker.InvokeEvents}]
)");
    // The second round shows that the guard against circles is released once the outermost call
    // returns.
    for (int time = 0; time < 2; ++time) {
        Find<EventInvoker>("/Echo").InvokeEvents();
        EXPECT_EQ(log.Take(LogLevel::Error, "in a circle"), 2);  // One for each call of the outermost list.
    }
}

}  // namespace
}  // namespace quendrel
