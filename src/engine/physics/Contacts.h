#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"

namespace quendrel {

struct ColliderEntry;

/// Which colliders touch, from one step to the next.
class Contacts {
public:
    // A step lists all of its contacts, as often as it likes, and then reports.
    void AddCollision(const ColliderEntry& first, const ColliderEntry& second);
    void AddVisit(const ColliderEntry& trigger, const ColliderEntry& visitor);

    /// Tells the listeners of the contacts that the last report did not have.
    void Report();

    /// In the order they came.
    std::vector<Ref<Collider>> VisitorsOf(const SceneObject& object) const;
    void ForgetVisitorsOf(const SceneObject& object);

private:
    struct Contact {
        std::tuple<std::uint64_t, std::uint64_t, bool> key;
        Ref<Collider> first;  ///< Of a visit, the trigger.
        Ref<Collider> second;
        std::uint64_t serial = 0;

        bool IsVisit() const { return std::get<bool>(key); }
        bool IsVisitTo(const SceneObject& object) const;
    };

    std::vector<Contact> _listed;
    std::vector<Contact> _reported;  ///< Sorted by key.
    std::uint64_t _lastSerial = 0;
};

}  // namespace quendrel
