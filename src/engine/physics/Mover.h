#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"

namespace quendrel {

class Simulation;
class Solid;

/// Keeps a `Body`, its object and the solid that Bullet moves for it in step with one another.
class Mover {
public:
    /// `offset` is the solid's centre from the object's origin, along the object's axes.
    Mover(Body& body, Solid& solid, const Vec3& offset);

    /// Where the object really is: where physics has it, unless game code has put it somewhere else since.
    Vec3 TruePosition();

    /// Hands the body's velocity and force to Bullet. False while it sleeps.
    bool BeforeStep();
    void AfterSubstep(Simulation& simulation);
    void AfterStep();

    /// Into how many parts a fixed step must be cut while this body is awake.
    int SubstepsNeeded() const;
    bool IsInterpolated() const { return _body._isInterpolated; }

    /// Shows the object at `share` of the way through its last step.
    void Show(float share);

private:
    void StopAtFirstObstacle(Simulation& simulation, const Vec3& start);
    void StayAwakeIfStrayed();

    Body& _body;
    Solid& _solid;
    Vec3 _offset;
    Vec3 _position;
    Vec3 _previousPosition;
    Vec3 _shownPosition;
    Shape _restingPlace;
};

}  // namespace quendrel
