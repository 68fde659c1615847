#pragma once

#include "shop/store/StoreManager.h"
#include "shop/world/FlapDoor.h"

namespace quendrel {

class AudioClip;
class TaskSO;

/// The flap in the counter. Closing it from behind starts the work, and it stays locked until closing time.
class CounterDoor final : public FlapDoor {
public:
    static void Describe(Schema<CounterDoor>& schema);

    void OpenCloseDoorDone() override;
    void StartWorkingTime();

private:
    void OnStart() override;
    void PlaySwingSound(bool isOpening) override;

    void StoreManager_OnStoreStateChanged(StoreManager::StoreState state);

    Asset<AudioClip> _doorOpenSound;  ///< For closing, too.
    Ref<Sensor> _workArea;
    Asset<TaskSO> _goToCounterTask;

    bool _workIsPreparingToStart = false;
};

}  // namespace quendrel
