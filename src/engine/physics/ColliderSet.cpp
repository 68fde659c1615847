/*
 * Keeps an entry for each collider that is switched on, and owns the solids built from it. Add and
 * Invalidate only mark entries stale; Sync later rebuilds those, and merely moves the solids of
 * objects whose pose changed. The lookup map and the two pointer lists refer to entries without
 * owning them, so Clear has to run before an entry is destroyed.
 */
#include "engine/physics/ColliderSet.h"

#include "engine/scene/Layers.h"

namespace quendrel {
namespace {

bool IsMovedBy(const Body& body, const ColliderEntry& entry) {
    // A mover drives a single solid, so a collider of several shapes, or one on an object below
    // the body's own, gets none.
    if (body.IsKinematic() || &body.Object() != &entry.object || entry.solids.size() != 1) return false;
    const std::vector<Ref<Collider>> colliders = entry.object.GetAll<Collider>();
    return std::ranges::find_if(colliders, [](const auto& each) { return each->IsRunning(); })->Get() ==
           &entry.collider;
}

}  // namespace

void ColliderSet::Add(Collider& collider) {
    Invalidate(collider.Object());  // A body may now have another first collider.
    // Ids only rise, so appending keeps the entries sorted by id.
    _entries.push_back(std::make_unique<ColliderEntry>(collider, ++_lastId));
    _entriesOf.emplace(&collider.Object(), _entries.back().get());
}

void ColliderSet::Remove(const Collider& collider) {
    const auto entry = std::ranges::find(_entries, &collider, [](const auto& each) { return &each->collider; });
    // Takes the solids out of the simulation and the entry out of the pointer lists before the
    // erase below frees it.
    Clear(**entry);
    const auto [first, last] = _entriesOf.equal_range(&collider.Object());
    _entriesOf.erase(std::ranges::find(first, last, entry->get(), [](const auto& each) { return each.second; }));
    _entries.erase(entry);
    // One of the remaining colliders may now be the first running one, which is the one its body
    // moves.
    Invalidate(collider.Object());
}

void ColliderSet::Invalidate(SceneObject& object) {
    // Entries further down depend on this object too, through the body that Build looks for in the
    // parents.
    for (const SceneObject* below : object.Subtree()) {
        const auto [first, last] = _entriesOf.equal_range(below);
        for (auto each = first; each != last; ++each) each->second->isStale = true;
    }
    _mustSyncAll = true;
}

void ColliderSet::Sync() {
    const std::vector<Ref<SceneObject>> changed = _changes.Take();
    if (std::exchange(_mustSyncAll, false)) {
        for (const auto& entry : _entries) Sync(*entry);
        return;
    }
    for (const Ref<SceneObject>& object : changed) {
        const auto [first, last] = _entriesOf.equal_range(object.Get());
        for (auto each = first; each != last; ++each) Sync(*each->second);
    }
}

void ColliderSet::ShowInterpolated(float share) {
    for (ColliderEntry* entry : _moving) {
        if (entry->isStale || !entry->mover->IsInterpolated()) continue;
        // A different version means that something other than the mover has moved the object.
        // Follow lets the mover adopt the new position; without it, Show would put the object back
        // at the old one.
        if (entry->poseVersion != entry->object.PoseVersion()) {
            // A new scale needs new solids, so this entry waits for Sync.
            if (entry->scale != entry->object.WorldPose().scale) continue;
            Follow(*entry);
        }
        entry->mover->Show(share);
    }
}

void ColliderSet::Sync(ColliderEntry& entry) {
    const bool hasMoved = entry.poseVersion != entry.object.PoseVersion();
    // Follow passes on only centre and rotation, so a change of scale calls for a rebuild.
    const bool isRescaled = hasMoved && entry.scale != entry.object.WorldPose().scale;
    if (entry.isStale || isRescaled || entry.layer != entry.object.GetLayer()) {
        Build(entry);
    } else if (hasMoved) {
        Follow(entry);
    }
}

void ColliderSet::Build(ColliderEntry& entry) {
    // Comes first because it reads the trigger and body flags of the previous build, which are
    // overwritten below.
    Clear(entry);
    const Pose& pose = entry.object.WorldPose();
    const Ref<Body> body = entry.object.GetInParents<Body>();
    entry.isStale = false;
    entry.object.Watch(_changes);
    entry.poseVersion = entry.object.PoseVersion();
    entry.scale = pose.scale;
    entry.layer = entry.object.GetLayer();
    entry.meets = _layers.CollidingWith(entry.layer);
    entry.isTrigger = entry.collider.IsTrigger();
    entry.hasBody = body && body->IsRunning();
    entry.localShapes = entry.collider.LocalShapes();

    for (const Shape& shape : entry.localShapes) {
        entry.solids.push_back(std::make_unique<Solid>(shape.Placed(pose), &entry));
        entry.solids.back()->Rigid().setFriction(entry.collider.Friction());
    }
    if (entry.isTrigger || entry.hasBody) {
        // Entries are rebuilt in no fixed order, so each is inserted by id: with 2 and 7 listed, 5
        // goes between them.
        _triggersAndBodies.insert(std::ranges::upper_bound(_triggersAndBodies, entry.id, {}, &ColliderEntry::id),
                                  &entry);
    }
    // Asked only now, since it counts the solids made above.
    if (entry.hasBody && IsMovedBy(*body, entry)) {
        entry.mover.emplace(*body, *entry.solids.front(), pose.scale * entry.localShapes.front().center);
        _moving.push_back(&entry);
    }
    // Comes after the mover is made, so a moving solid enters the simulation with its mass,
    // gravity and damping set.
    for (const auto& solid : entry.solids) _simulation.Add(*solid);
}

void ColliderSet::Follow(ColliderEntry& entry) {
    Pose pose = entry.object.WorldPose();
    // The object may stand at an interpolated position, while its solid belongs where physics has
    // it.
    if (entry.mover) pose.position = entry.mover->TruePosition();
    for (std::size_t index = 0; index < entry.solids.size(); ++index) {
        const Shape placed = entry.localShapes[index].Placed(pose);
        _simulation.Move(*entry.solids[index], placed.center, placed.rotation);
    }
    entry.poseVersion = entry.object.PoseVersion();
    // Makes the next step list contacts even if every body sleeps.
    _hasChanged = true;
}

void ColliderSet::Clear(ColliderEntry& entry) {
    for (const auto& solid : entry.solids) _simulation.Remove(*solid);
    if (entry.mover) std::erase(_moving, &entry);
    if (entry.isTrigger || entry.hasBody) std::erase(_triggersAndBodies, &entry);
    entry.mover.reset();
    entry.solids.clear();
    _hasChanged = true;
}

}  // namespace quendrel
