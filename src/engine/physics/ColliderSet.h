#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Simulation.h"

namespace quendrel {

class Layers;

/// The colliders that are switched on, and their solids in the simulation.
class ColliderSet {
public:
    ColliderSet(Simulation& simulation, const Layers& layers) : _simulation(simulation), _layers(layers) {}

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Invalidate(SceneObject& object);

    /// Brings the solids up to date with their objects. Only the objects that have moved or changed layer since are
    /// visited, unless an entry was added, removed or made stale.
    void Sync();

    /// In the order they were switched on.
    const std::vector<std::unique_ptr<ColliderEntry>>& Entries() const { return _entries; }

    /// Those that have a mover.
    const std::vector<ColliderEntry*>& Moving() const { return _moving; }

    /// Those whose overlaps are reported: triggers and what has a body. In the order they were switched on.
    const std::vector<ColliderEntry*>& TriggersAndBodies() const { return _triggersAndBodies; }

    /// Shows the interpolated bodies at `share` of the way through their last step.
    void ShowInterpolated(float share);

    /// Whether anything has been added, removed, rebuilt or moved by game code since the last call.
    bool TakeChanged() { return std::exchange(_hasChanged, false); }

private:
    void Sync(ColliderEntry& entry);
    void Build(ColliderEntry& entry);
    void Follow(ColliderEntry& entry);
    void Clear(ColliderEntry& entry);

    Simulation& _simulation;
    const Layers& _layers;
    std::vector<std::unique_ptr<ColliderEntry>> _entries;
    std::unordered_multimap<const SceneObject*, ColliderEntry*> _entriesOf;
    std::vector<ColliderEntry*> _moving;
    std::vector<ColliderEntry*> _triggersAndBodies;
    ChangedObjects _changes;  ///< Of the objects that have colliders.
    std::uint64_t _lastId = 0;
    bool _hasChanged = false;
    bool _mustSyncAll = true;  ///< Since an entry was added, removed or made stale.
};

}  // namespace quendrel
