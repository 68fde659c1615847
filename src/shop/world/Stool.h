/*
 * Declares the stool and the static list through which the stools know of each other. A stool
 * enters the list when it is created and leaves it when it is destroyed, so a destroyed stool
 * cannot hold back the task.
 */
#pragma once

#include <vector>

#include "player/interaction/IInteractable.h"
#include "shop/store/StoreManager.h"

namespace quendrel {

class AudioClip;
class Collider;
class TaskSO;

/// A stool in two versions, upright and put away. Putting the last one away completes the task.
class Stool final : public Component, public IInteractable {
public:
    static inline std::vector<Ref<Stool>> AllStools;

    static void Describe(Schema<Stool>& schema);
    // Stools that are still alive do not enter the list again by themselves, as they are added in
    // their create step.
    static void ResetStaticData() { AllStools.clear(); }

    void Interact() override;
    void CheckAllStoolsState() const;
    void OnAllStoolsKept() const;

private:
    void OnCreate() override { AllStools.emplace_back(this); }
    void OnStart() override;
    void OnDestroy() override { std::erase(AllStools, this); }

    void StoreManager_OnStoreStateChanged(StoreManager::StoreState state) const;
    void PlayKeepSound() const;

    Ref<Collider> _uprightStoolCollider;
    Ref<Collider> _keptStoolCollider;
    Ref<SceneObject> _uprightStoolTransform;
    Ref<SceneObject> _keptStoolTransform;
    Asset<TaskSO> _keepChairTask;
    std::vector<Asset<AudioClip>> _keepChairSounds;
    Vec2 _randomKeepChairVolume{1.0f, 1.2f};
    Vec2 _randomKeepChairPitchRange{0.9f, 1.1f};
    // Written by Interact and read from each stool by the check over the whole list.
    bool _isStoolKept = false;
};

}  // namespace quendrel
