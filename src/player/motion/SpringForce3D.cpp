/*
 * Describes a spring force to the schema and draws a random one, axis by axis, between two bounds.
 */
#include "player/motion/SpringForce3D.h"

#include "engine/core/Random.h"
#include "engine/data/Schema.h"

namespace quendrel {

void SpringForce3D::Describe(Schema<SpringForce3D>& schema) {
    schema.Field("Force", &SpringForce3D::Force);
    schema.Field("Duration", &SpringForce3D::Duration);
}

SpringForce3D RandomSpringForce3D::Draw(Random& random) const {
    Vec3 force;
    for (int axis = 0; axis < 3; ++axis) force[axis] = random.Range(MinForce[axis], MaxForce[axis]);
    // Signs are drawn per axis after the sizes, so (1, 2, 3) may become (-1, 2, -3).
    for (int axis = 0; RandomSign && axis < 3; ++axis) {
        if (random.Integer(-100, 100) < 0) force[axis] = -force[axis];
    }
    return {force, Duration};
}

}  // namespace quendrel
