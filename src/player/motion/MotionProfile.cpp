/*
 * Answers which motion data applies to a key and a movement state. The first Find builds a table
 * with one map per state from _motionData, and later lookups read that table. A key that is
 * lacking goes on to the base profile, which answers from its own table in the same way.
 */
#include "player/motion/MotionProfile.h"

#include "engine/data/Schema.h"

namespace quendrel {

void MotionProfile::StateData::Describe(Schema<StateData>& schema) {
    schema.Field("State", &StateData::State);
    schema.Field("Data", &StateData::Data);
}

void MotionProfile::Describe(Schema<MotionProfile>& schema) {
    schema.Field("_baseProfile", &MotionProfile::_baseProfile);
    schema.Field("_motionData", &MotionProfile::_motionData);
    schema.Check("_baseProfile", "a base that does not lead back here", [](const MotionProfile& profile) {
        // The walk ends either at a profile without a base, which passes, or back at this profile,
        // which fails. Find recurses along the same chain and relies on it having an end.
        Asset<MotionProfile> base = profile._baseProfile;
        while (base && base != &profile) base = base->_baseProfile;
        return !base;
    });
}

const IMotionData* MotionProfile::Find(std::type_index key, MovementStateType stateType) const {
    // Built once and then kept, so _motionData has to be filled before the first lookup.
    if (!_states) _states = BuildCache();
    const DataByKey& state = _states->at(MovementStateTypeUtils::GetValue(stateType));
    if (const auto found = state.find(key); found != state.end()) return found->second;
    return _baseProfile ? _baseProfile->Find(key, stateType) : nullptr;
}

MotionProfile::Cache MotionProfile::BuildCache() const {
    Cache cache;
    for (const StateData& state : _motionData) {
        DataByKey listed;
        for (const auto& data : state.Data) {
            // A gap leaves out this state and all that follow it.
            if (!data) {
                Log::Error(*this, "{}", EnumName(state.State));
                return cache;
            }
            // emplace keeps the entry that is there, so the first of two data with the same key
            // wins.
            if (!listed.emplace((*data)->Key(), data->Get()).second) {
                Log::Error(*this, "{} is ignored: {} has data of its kind already", (*data)->Label(),
                           EnumName(state.State));
            }
        }
        // Assignment replaces the whole map: if a state is listed twice, the later list counts and
        // nothing of the earlier one is merged in.
        cache[MovementStateTypeUtils::GetValue(state.State)] = std::move(listed);
    }
    return cache;
}

}  // namespace quendrel
