/*
 * Keeps one convex shape in step between the engine's Shape and a Bullet rigid body. The form is
 * built once from the half sizes, so afterwards only the pose changes: MoveTo hands a pose to
 * Bullet, CatchUp takes Bullet's back, and both refresh the bounds. Overlaps and WayOutOf compare
 * two forms at their current transforms, without a simulation step.
 */
#include "engine/physics/Solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace quendrel {
namespace {

/// Bullet rounds edges off by this much. Its default would leave a groove at every seam of the floor.
constexpr float kEdgeRadius = 0.0004f;

// Boxes and cylinders are polyhedra, which rest on a whole face from the first contact and cannot roll for ever.
std::unique_ptr<btConvexShape> MakeForm(const Shape& shape) {
    const Vec3& half = shape.halfSize;
    // Bullet wants the length between the cap centres, not from end to end: half.y 0.5 and half.x
    // 0.2 give 0.6.
    if (shape.kind == Shape::Kind::Capsule) return std::make_unique<btCapsuleShape>(half.x, 2.0f * (half.y - half.x));

    if (shape.kind == Shape::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(kEdgeRadius);
        box->initializePolyhedralFeatures();
        return box;
    }

    auto prism = std::make_unique<btConvexHullShape>();
    prism->setMargin(kEdgeRadius);
    // Passing false puts off the local bounds, which recalcLocalAabb then works out once for all
    // the points.
    for (const Vec3& corner : shape.PrismCorners()) prism->addPoint(ToBullet(corner), false);
    prism->recalcLocalAabb();
    prism->initializePolyhedralFeatures();
    return prism;
}

}  // namespace

Solid::Solid(const Shape& shape, ColliderEntry* entry)
    : _entry(entry), _shape(shape), _form(MakeForm(shape)), _rigid(0.0f, nullptr, _form.get()) {
    // Solid::Of reads this pointer back from Bullet's objects, so the solid must stay at its
    // address while the world holds its body.
    _rigid.setUserPointer(this);
    MoveTo(shape.center, shape.rotation);
}

void Solid::MoveTo(const Vec3& center, const Quat& rotation) {
    _shape.center = center;
    _shape.rotation = rotation;
    _bounds = _shape.Bounds();
    _rigid.setCenterOfMassTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(center)));
}

void Solid::CatchUp() {
    const btQuaternion rotation = _rigid.getOrientation();
    _shape.center = FromBullet(_rigid.getCenterOfMassPosition());
    // Quat takes w first, whereas the btQuaternion in MoveTo takes it last.
    _shape.rotation = Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z());
    _bounds = _shape.Bounds();
}

bool Solid::Overlaps(const Solid& other) const {
    btGjkEpaSolver2::sResults cores;
    const bool areApart = btGjkEpaSolver2::Distance(_form.get(), _rigid.getWorldTransform(), other._form.get(),
                                                    other._rigid.getWorldTransform(), ToBullet(kUp), cores);
    // The distance is measured between the forms without their margins, so both margins count as
    // part of the gap. For a capsule the margin is its whole radius.
    return !areApart || cores.distance < _form->getMargin() + other._form->getMargin();
}

Vec3 Solid::WayOutOf(const Solid& other) const {
    btGjkEpaSolver2::sResults overlap;
    const bool isInside = btGjkEpaSolver2::Penetration(_form.get(), _rigid.getWorldTransform(), other._form.get(),
                                                       other._rigid.getWorldTransform(), ToBullet(kUp), overlap);
    return isInside ? FromBullet(overlap.witnesses[1] - overlap.witnesses[0]) : Vec3(0.0f);
}

}  // namespace quendrel
