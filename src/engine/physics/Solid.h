#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

#include "engine/physics/Shape.h"

namespace quendrel {

struct ColliderEntry;

inline btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// One convex piece of a collider, in world space, as Bullet holds it.
class Solid {
public:
    /// `entry` is null for one that stays outside the simulation.
    explicit Solid(const Shape& shape, ColliderEntry* entry = nullptr);

    static Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
    static Solid& Of(const btBroadphaseProxy& proxy) {
        return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }

    ColliderEntry& Entry() const { return *_entry; }
    const Shape& GetShape() const { return _shape; }
    const Region& Bounds() const { return _bounds; }
    btRigidBody& Rigid() { return _rigid; }

    void MoveTo(const Vec3& center, const Quat& rotation);

    /// Takes over the pose that the simulation has given it.
    void CatchUp();

    bool Overlaps(const Solid& other) const;

    /// The shortest move that takes it out of `other`; zero when they are apart.
    Vec3 WayOutOf(const Solid& other) const;

private:
    ColliderEntry* _entry;
    Shape _shape;
    Region _bounds;
    std::unique_ptr<btConvexShape> _form;
    btRigidBody _rigid;
};

}  // namespace quendrel
