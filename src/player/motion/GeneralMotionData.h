#pragma once

#include <optional>

#include "player/motion/AnimCurves3D.h"
#include "player/motion/MotionProfile.h"
#include "player/motion/Spring3D.h"

namespace quendrel {

/// What the records below have in common.
class SprungMotionData : public IMotionData {
public:
    static void Describe(Schema<SprungMotionData>& schema);

    const SpringSettings& PositionSettings() const { return _positionSpring; }
    const SpringSettings& RotationSettings() const { return _rotationSpring; }

private:
    SpringSettings _positionSpring;
    SpringSettings _rotationSpring;
};

struct CurvesMotionData final : SprungMotionData {
    static void Describe(Schema<CurvesMotionData>& schema);

    AnimCurves3D PositionCurves;
    AnimCurves3D RotationCurves;
};

struct SingleValueMotionData final : SprungMotionData {
    static void Describe(Schema<SingleValueMotionData>& schema);

    float PositionValue = 0.0f;
    float RotationValue = 0.0f;
};

struct SwayMotionData final : SprungMotionData {
    static void Describe(Schema<SwayMotionData>& schema);

    float MaxSwayLength = 10.0f;  ///< A longer look input counts as this long.
    Vec3 PositionSway{0.0f};
    Vec3 RotationSway{0.0f};
};

/// The data of four motions. One whose record is left out keeps still.
struct GeneralMotionData final : MotionData {
    static void Describe(Schema<GeneralMotionData>& schema);

    /// Null unless the handler serves such an asset and it has that record.
    template <class T>
    static const T* From(const IMotionDataHandler& dataHandler, std::optional<T> GeneralMotionData::*record) {
        const GeneralMotionData* data = nullptr;
        return dataHandler.TryGetData(data) && data->*record ? &*(data->*record) : nullptr;
    }

    std::optional<SwayMotionData> Look;
    std::optional<CurvesMotionData> Jump;
    std::optional<CurvesMotionData> Land;
    std::optional<SingleValueMotionData> Fall;
};

}  // namespace quendrel
