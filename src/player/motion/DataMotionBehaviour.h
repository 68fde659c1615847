#pragma once

#include "player/motion/IMotionDataHandler.h"
#include "player/motion/MotionBehaviour.h"

namespace quendrel {

/// A motion whose parameters come from the data handler on its object. Disabled, it only stops listening: it stays
/// in the mixer, with the data that it had.
template <class T>
class DataMotionBehaviour : public MotionBehaviour {
protected:
    const T* Data = nullptr;

private:
    void OnEnable() final { Get<IMotionDataHandler>()->template RegisterBehaviour<T>(Callback()); }
    void OnDisable() final { Get<IMotionDataHandler>()->template UnregisterBehaviour<T>(Callback()); }

    virtual const T* GetDataFromPreset(const IMotionDataHandler& dataHandler) const { return dataHandler.GetData<T>(); }

    /// Data that has spring settings sets the springs.
    virtual void OnDataChanged([[maybe_unused]] const T* data) {
        if constexpr (requires { data->PositionSettings(); }) {
            if (data) AdjustSprings(data->PositionSettings(), data->RotationSettings());
        }
    }

    MotionDataChangedDelegate Callback() { return {this, std::bind_front(&DataMotionBehaviour::DataChanged, this)}; }

    void DataChanged(IMotionDataHandler& dataHandler, bool forceUpdate) {
        const T* old = std::exchange(Data, GetDataFromPreset(dataHandler));
        if (!Data) ZeroTargets();
        if (forceUpdate || old != Data) OnDataChanged(Data);
    }
};

}  // namespace quendrel
