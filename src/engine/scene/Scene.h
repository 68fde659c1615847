#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

/// Owns the objects of the scene that is being played, and runs their components' steps.
class Scene {
public:
    explicit Scene(Services& services);
    ~Scene();

    /// Of the last scene loaded.
    const std::string& Name() const { return _name; }

    /// The nameless object that everything hangs from.
    SceneObject& Root() const { return *_root; }

    /// Replaces everything by scenes/NAME.yaml, after this frame is drawn.
    void RequestLoad(std::string name) { _requested = std::move(name); }
    void LoadRequested();

    /// Builds a list of objects into the scene as it stands, and brings them to life in file order.
    void Add(const DataNode& objects);
    void Clear();

    void RunPendingStarts();
    void Run(Phase phase);
    void DestroyDoomed();

private:
    friend class Component;
    friend class SceneObject;

    /// What a phase runs: components that are running and have that step, in the order of their start steps.
    struct Stepping {
        Ref<Component> component;
        std::uint64_t startOrder = 0;
    };

    void QueueStart(Component& component) { _pendingStarts.emplace_back(component); }
    void QueueResume(Component& component) { _resumed.emplace_back(component); }
    void ListResumed();
    void List(Component& component, std::size_t phase);
    void Doom(SceneObject& object) { _doomed.emplace_back(object); }
    static void Retire(SceneObject& object);

    Services& _services;
    std::string _name;
    std::optional<std::string> _requested;
    std::unique_ptr<SceneObject> _root;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Component>> _resumed;  ///< Started before, running again, and listed before the next phase runs.
    std::array<std::vector<Stepping>, 4> _stepping;  ///< For each `Phase`.
    std::uint64_t _startCount = 0;
    std::vector<Ref<SceneObject>> _doomed;
};

}  // namespace quendrel
