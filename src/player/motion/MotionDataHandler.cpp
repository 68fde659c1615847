/*
 * Keeps one entry for each kind of data that motions have registered for, and calls their
 * callbacks when the profile, the state or an override changes. The callback carries no data: the
 * motion comes back through `Find` to fetch it.
 */
#include "player/motion/MotionDataHandler.h"

#include "engine/data/Schema.h"

namespace quendrel {

void MotionDataHandler::Describe(Schema<MotionDataHandler>& schema) {
    schema.Field("_profile", &MotionDataHandler::_profile);
}

void MotionDataHandler::SetPreset(Asset<MotionProfile> profile) {
    if (profile) _profile = profile;
    // Runs even when the profile was empty and the old one stayed, so motions are called back
    // either way.
    UpdateAllEntries();
}

void MotionDataHandler::SetStateType(MovementStateType stateType) {
    _stateType = stateType;
    UpdateAllEntries();
}

void MotionDataHandler::Register(std::type_index key, const MotionDataChangedDelegate& callback) {
    auto entry = std::ranges::find(_data, key, &BehaviourEntry::Key);
    if (entry == _data.end()) entry = _data.insert(entry, {key});
    // Registering does not call back; the motion gets its data at the next notification.
    entry->Callbacks.push_back(callback);
}

void MotionDataHandler::Unregister(std::type_index key, const MotionDataChangedDelegate& callback) {
    const auto entry = std::ranges::find(_data, key, &BehaviourEntry::Key);
    if (entry == _data.end()) return;
    auto& callbacks = entry->Callbacks;
    if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) callbacks.erase(found);
    // The override goes with the entry, so a motion that registers later for this kind starts
    // without it.
    if (callbacks.empty()) _data.erase(entry);
}

void MotionDataHandler::Override(std::type_index key, const IMotionData* data) {
    const auto entry = std::ranges::find(_data, key, &BehaviourEntry::Key);
    if (entry == _data.end()) return;
    entry->Override = data;
    Notify(*entry);
}

const IMotionData* MotionDataHandler::Find(std::type_index key) const {
    const auto entry = std::ranges::find(_data, key, &BehaviourEntry::Key);
    if (entry != _data.end() && entry->Override) return entry->Override;
    if (!_profile) return nullptr;
    const IMotionData* data = _profile->Find(key, _stateType);
    // A profile with no data of this kind for the present state falls back to what it holds under
    // `None`.
    return data ? data : _profile->Find(key, MovementStateType::None);
}

void MotionDataHandler::UpdateAllEntries() {
    for (const BehaviourEntry& entry : _data) {
        // `Find` would return the override whatever the profile or state, so these motions have
        // nothing new to fetch.
        if (!entry.Override) Notify(entry);
    }
}

void MotionDataHandler::Notify(const BehaviourEntry& entry) {
    for (const MotionDataChangedDelegate& callback : entry.Callbacks) {
        // With `false` a motion that finds the same record as before leaves its springs alone.
        if (callback.owner) callback.call(*this, false);
    }
}

}  // namespace quendrel
