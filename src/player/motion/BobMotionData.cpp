/*
 * Ties the private fields of the bob record to named entries in a schema, the route by which
 * values reach a class that shows getters and no setters.
 */
#include "player/motion/BobMotionData.h"

#include "engine/data/Schema.h"

namespace quendrel {

void BasicBobMotionData::Describe(Schema<BasicBobMotionData>& schema) {
    using Self = BasicBobMotionData;
    // The string is separate from the member's own name, so renaming the member leaves the entry
    // as it is.
    schema.Field("_bobType", &Self::_bobType);
    schema.Field("_bobSpeed", &Self::_bobSpeed);
    schema.Field("_positionSpring", &Self::_positionSpring);
    schema.Field("_positionStepForce", &Self::_positionStepForce);
    schema.Field("_positionAmplitude", &Self::_positionAmplitude);
    schema.Field("_rotationSpring", &Self::_rotationSpring);
    schema.Field("_rotationStepForce", &Self::_rotationStepForce);
    schema.Field("_rotationAmplitude", &Self::_rotationAmplitude);
}

}  // namespace quendrel
