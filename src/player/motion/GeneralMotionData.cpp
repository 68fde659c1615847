/*
 * Describes the records of the general motions to the schema. The sway, curve and single-value
 * records each inherit the pair of springs from one base description, and the asset at the end
 * gathers them as four optional records.
 */
#include "player/motion/GeneralMotionData.h"

#include "engine/data/Schema.h"

namespace quendrel {

void SprungMotionData::Describe(Schema<SprungMotionData>& schema) {
    schema.Field("_positionSpring", &SprungMotionData::_positionSpring);
    schema.Field("_rotationSpring", &SprungMotionData::_rotationSpring);
}

void CurvesMotionData::Describe(Schema<CurvesMotionData>& schema) {
    // Brings in the two spring entries, which `OnDataChanged` hands to the motion's springs.
    schema.Inherit<SprungMotionData>();
    schema.Field("_positionCurves", &CurvesMotionData::PositionCurves);
    schema.Field("_rotationCurves", &CurvesMotionData::RotationCurves);
}

void SingleValueMotionData::Describe(Schema<SingleValueMotionData>& schema) {
    schema.Inherit<SprungMotionData>();
    schema.Field("_positionValue", &SingleValueMotionData::PositionValue);
    schema.Field("_rotationValue", &SingleValueMotionData::RotationValue);
}

void SwayMotionData::Describe(Schema<SwayMotionData>& schema) {
    schema.Inherit<SprungMotionData>();
    // `LookMotion` divides by the look length only when that is above this limit, so a positive
    // limit also keeps the divisor above zero.
    schema.Field("_maxSwayLength", &SwayMotionData::MaxSwayLength).Positive();
    schema.Field("_positionSway", &SwayMotionData::PositionSway);
    schema.Field("_rotationSway", &SwayMotionData::RotationSway);
}

void GeneralMotionData::Describe(Schema<GeneralMotionData>& schema) {
    // Each is a `std::optional`: for one that is empty `From` returns null, and the motion then
    // zeroes its targets.
    schema.Field("_look", &GeneralMotionData::Look);
    schema.Field("_jump", &GeneralMotionData::Jump);
    schema.Field("_land", &GeneralMotionData::Land);
    schema.Field("_fall", &GeneralMotionData::Fall);
}

}  // namespace quendrel
