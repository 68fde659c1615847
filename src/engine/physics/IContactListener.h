#pragma once

namespace quendrel {

class Collider;

/// For a component that wants to hear of its object's colliders. Both sides of a contact hear of it, once, after
/// the fixed step in which it began.
class IContactListener {
public:
    /// One of the two is a trigger, and the other a solid collider with a `Body` on or above its object.
    /// What is already inside when either is switched on enters then.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    /// Both are solid, and physics moves at least one.
    virtual void OnCollisionEnter(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

}  // namespace quendrel
