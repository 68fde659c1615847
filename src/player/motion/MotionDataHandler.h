/*
 * Declares the component that stands between a motion profile and the motions on its object. Its
 * lookups depend on the profile, the movement state and the list of entries, which the motions
 * fill by registering.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "player/motion/MotionProfile.h"

namespace quendrel {

/// Serves the motions on its object: an override first, then the profile's data for the state, then for `None`.
class MotionDataHandler final : public Component, public IMotionDataHandler {
public:
    static void Describe(Schema<MotionDataHandler>& schema);

    void SetPreset(Asset<MotionProfile> profile) override;
    void SetStateType(MovementStateType stateType);

private:
    // One for each key; it lasts as long as it has callbacks.
    struct BehaviourEntry {
        std::type_index Key;
        std::vector<MotionDataChangedDelegate> Callbacks{};
        // Not owned, so the data must outlive its time here. Null means that the profile decides.
        const IMotionData* Override = nullptr;
    };

    // Sets the profile to itself for the sake of the notification, which reaches the motions
    // registered by then.
    void OnStart() override { SetPreset(_profile); }

    void Register(std::type_index key, const MotionDataChangedDelegate& callback) override;
    void Unregister(std::type_index key, const MotionDataChangedDelegate& callback) override;
    void Override(std::type_index key, const IMotionData* data) override;
    const IMotionData* Find(std::type_index key) const override;

    void UpdateAllEntries();
    void Notify(const BehaviourEntry& entry);

    Asset<MotionProfile> _profile;

    std::vector<BehaviourEntry> _data;
    MovementStateType _stateType = MovementStateType::None;
};

}  // namespace quendrel
