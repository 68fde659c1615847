/*
 * Counts the copies and objects made in the current frame and throws once either passes its limit,
 * before the copy in question is made.
 */
#include "engine/scene/CopyBudget.h"

#include "engine/core/Clock.h"
#include "engine/data/DataError.h"
#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

constexpr std::size_t kMostCopies = 1'500;  // They may all be nested calls, which the stack must hold.
constexpr std::size_t kMostObjects = 20'000;

std::size_t CountObjects(const SceneObject& top) {
    std::size_t count = 1;
    for (const auto& child : top.Children()) count += CountObjects(*child);
    return count;
}

}  // namespace

void CopyBudget::Spend(const SceneObject& original) {
    // The first copy of a new frame clears both counts. With 200 objects a copy, the 100th reaches
    // 20,000 and passes; the 101st throws.
    if (std::exchange(_frame, _clock.Frame()) != _clock.Frame()) _copies = _objects = 0;
    _objects += CountObjects(original);
    if (++_copies <= kMostCopies && _objects <= kMostObjects) return;
    throw DataError("scenes/" + original.GetServices().Use<Scene>().Name() + ".yaml",
                    "expected an end to the copies of '" + original.Name() + "': do they make more of themselves?");
}

}  // namespace quendrel
