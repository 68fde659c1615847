#include "engine/physics/Mover.h"

#include "engine/core/Clock.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"

namespace quendrel {
namespace {

/// A body falls asleep once no part of it has strayed this far for a while. Its speed would be no guide: things in a
/// pile tremble fast without going anywhere.
constexpr float kRestingDistance = 0.004f;

/// Things as small as coins turn too readily for the solver to keep them stacked.
constexpr float kInertiaScale = 3.0f;

/// In one whole step gravity sinks a coin half way into the coin below, and a pile of them never comes to rest.
constexpr float kSmallBodyRadius = 0.1f;
constexpr int kSmallBodySubsteps = 4;

/// A body faster than this will have left by the time that another arrives.
constexpr float kObstacleSpeed = 0.5f;

/// How deep a body may get into what it hits: far enough for the next step to find the contact.
float AllowedDepth(float innerRadius) { return std::min(0.2f * innerRadius, 0.005f); }

}  // namespace

Mover::Mover(Body& body, Solid& solid, const Vec3& offset)
    : _body(body),
      _solid(solid),
      _offset(offset),
      _position(body.Position()),
      _previousPosition(_position),
      _shownPosition(_position),
      _restingPlace(solid.GetShape()) {
    btRigidBody& rigid = solid.Rigid();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!body._isRotationFrozen) rigid.getCollisionShape()->calculateLocalInertia(body._mass, inertia);
    rigid.setMassProps(body._mass, inertia * kInertiaScale);
    rigid.updateInertiaTensor();
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(ToBullet(body._usesGravity ? kGravity : Vec3(0.0f)));
    rigid.setDamping(body._damping, body._angularDamping);
    rigid.setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

Vec3 Mover::TruePosition() {
    if (_body.Position() != _shownPosition) _position = _previousPosition = _shownPosition = _body.Position();
    return _position;
}

bool Mover::BeforeStep() {
    btRigidBody& rigid = _solid.Rigid();
    if (_body._isAsleep && !rigid.isActive()) return false;

    _body._velocity += std::exchange(_body._force, Vec3(0.0f)) * (Clock::kFixedStep / _body._mass);
    if (!rigid.isActive() || _body._velocity != FromBullet(rigid.getLinearVelocity())) rigid.activate();
    rigid.setLinearVelocity(ToBullet(_body._velocity));
    rigid.setAngularVelocity(ToBullet(_body._spin));
    return true;
}

void Mover::AfterSubstep(Simulation& simulation) {
    if (!_solid.Rigid().isActive()) return;
    const Vec3 start = _solid.GetShape().center;
    _solid.CatchUp();
    StopAtFirstObstacle(simulation, start);
    simulation.UpdateBounds(_solid);
}

void Mover::AfterStep() {
    btRigidBody& rigid = _solid.Rigid();
    _previousPosition = _position;
    _body._isAsleep = !rigid.isActive();
    if (_body._isAsleep) {
        _body._velocity = _body._spin = Vec3(0.0f);
        return;
    }

    _body._velocity = FromBullet(rigid.getLinearVelocity());
    _body._spin = FromBullet(rigid.getAngularVelocity());
    if (!_body._isRotationFrozen) _body.Object().SetRotation(_solid.GetShape().rotation);
    _position = _solid.GetShape().center - _body.Rotation() * _offset;
    Show(1.0f);
    StayAwakeIfStrayed();
}

int Mover::SubstepsNeeded() const {
    return _solid.GetShape().InnerRadius() < kSmallBodyRadius ? kSmallBodySubsteps : 1;
}

void Mover::Show(float share) {
    _body.Object().SetPosition(share < 1.0f ? Lerp(_previousPosition, _position, share) : _position);
    _shownPosition = _body.Position();
    _solid.Entry().poseVersion = _body.Object().PoseVersion();
}

void Mover::StayAwakeIfStrayed() {
    const Shape& shape = _solid.GetShape();
    const float turn = glm::radians(AngleBetween(shape.rotation, _restingPlace.rotation));
    const float strayed = glm::distance(shape.center, _restingPlace.center) + turn * glm::length(shape.halfSize);
    if (strayed < kRestingDistance) return;
    _restingPlace = shape;
    _solid.Rigid().activate();
}

// Sweeps the largest sphere inside the body along the step's move. That sees nothing which the sphere is already
// in, so the bare centre is swept too: whatever else happens, a body's centre never gets into anything fixed.
void Mover::StopAtFirstObstacle(Simulation& simulation, const Vec3& start) {
    const Shape& shape = _solid.GetShape();
    const Vec3 direction = Normalized(shape.center - start);
    if (direction == Vec3(0.0f)) return;

    const float radius = shape.InnerRadius() - AllowedDepth(shape.InnerRadius());
    const float length = glm::distance(start, shape.center);
    float reach = length;
    Vec3 wallNormal{0.0f};
    for (Solid* other : simulation.Near(_solid.Bounds().Joined(Region::Around(start, Vec3(radius))))) {
        const ColliderEntry& entry = other->Entry();
        if (other == &_solid || !entry.CollidesWith(_solid.Entry())) continue;
        if (entry.mover && other->Rigid().getLinearVelocity().length() > kObstacleSpeed) continue;

        if (const auto touch = other->GetShape().Sweep(start, radius, direction, reach)) {
            reach = touch->distance;
        } else if (const auto entering = other->GetShape().Sweep(start, 0.0f, direction, length)) {
            reach = 0.0f;
            wallNormal = entering->normal;
        }
    }
    if (reach == length) return;

    _solid.MoveTo(start + direction * reach, shape.rotation);
    const Vec3 velocity = FromBullet(_solid.Rigid().getLinearVelocity());
    _solid.Rigid().setLinearVelocity(ToBullet(velocity - wallNormal * std::min(glm::dot(velocity, wallNormal), 0.0f)));
}

}  // namespace quendrel
