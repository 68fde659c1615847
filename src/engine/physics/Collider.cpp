/*
 * Ties a collider to Physics: enabling adds it, disabling removes it, and a change that affects
 * its solids marks them to be rebuilt.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Schema.h"
#include "engine/physics/Physics.h"

namespace quendrel {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("trigger", &Collider::_isTrigger);
    schema.Field("friction", &Collider::_friction).Within(0.0f, 10.0f);
}

void Collider::SetTrigger(bool isTrigger) {
    // Setting the value it already has costs no rebuild.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Reshape();
}

std::vector<Shape> Collider::Shapes() const {
    std::vector<Shape> shapes = LocalShapes();
    for (Shape& shape : shapes) shape = shape.Placed(Object().WorldPose());
    return shapes;
}

// Works on the whole object, so colliders beside and below this one are rebuilt too.
void Collider::Reshape() { Use<Physics>().Invalidate(Object()); }

void Collider::OnEnable() { Use<Physics>().Add(*this); }

void Collider::OnDisable() { Use<Physics>().Remove(*this); }

}  // namespace quendrel
