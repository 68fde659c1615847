#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "player/motion/IMotionDataHandler.h"

namespace quendrel {

/// Keys the data of a profile. It has nothing to do with the states of `PlayerMovement`.
enum class MovementStateType { None, Idle, Walk, Run, Slide, Crouch, Jump, Airborne };

struct MovementStateTypeUtils {
    using enum MovementStateType;

    static constexpr std::array MovementStateTypes{None, Idle, Walk, Run, Slide, Crouch, Jump, Airborne};
    static constexpr std::size_t MovementStateTypesCount = MovementStateTypes.size();

    static constexpr std::size_t GetValue(MovementStateType stateType) { return static_cast<std::size_t>(stateType); }
};

/// What a profile lists.
class MotionData : public DataAsset, public virtual IMotionData {
public:
    static constexpr const char* MOTION_DATA_MENU_PATH = "Motion/Data/";
};

/// The motions' data for each state. What it lacks for a state is asked of its base profile.
class MotionProfile final : public DataAsset {
public:
    struct StateData {
        static void Describe(Schema<StateData>& schema);

        MovementStateType State = MovementStateType::None;
        std::vector<std::optional<Asset<MotionData>>> Data;
    };

    static void Describe(Schema<MotionProfile>& schema);

    const IMotionData* Find(std::type_index key, MovementStateType stateType) const;

    template <class M>
    const M* GetData(MovementStateType stateType) const {
        return dynamic_cast<const M*>(Find(typeid(M), stateType));
    }

private:
    using DataByKey = std::map<std::type_index, const IMotionData*>;
    using Cache = std::array<DataByKey, MovementStateTypeUtils::MovementStateTypesCount>;

    Cache BuildCache() const;

    Asset<MotionProfile> _baseProfile;
    std::vector<StateData> _motionData;

    mutable std::optional<Cache> _states;
};

}  // namespace quendrel
