#pragma once

#include <functional>
#include <typeindex>

#include "engine/data/Asset.h"

namespace quendrel {

class IMotionDataHandler;
class MotionProfile;

/// The parameters of a motion. They belong to assets, and so outlive every motion that points at them.
class IMotionData {
public:
    virtual ~IMotionData() = default;

    /// What motions ask for it by: its interface if it has one of its own, and otherwise its class.
    virtual std::type_index Key() const { return typeid(*this); }
};

/// Each owner has one such callback, so the owner is what tells two apart.
struct MotionDataChangedDelegate {
    bool operator==(const MotionDataChangedDelegate& other) const { return owner == other.owner; }

    Ref<const Trackable> owner;
    std::function<void(IMotionDataHandler& dataHandler, bool forceUpdate)> call;
};

/// Serves each motion the data of its kind, and calls it back when that may have changed.
class IMotionDataHandler {
public:
    /// An empty profile keeps the present one.
    virtual void SetPreset(Asset<MotionProfile> profile) = 0;

    template <class M>
    void RegisterBehaviour(const MotionDataChangedDelegate& changedCallback) {
        Register(typeid(M), changedCallback);
    }

    template <class M>
    void UnregisterBehaviour(const MotionDataChangedDelegate& changedCallback) {
        Unregister(typeid(M), changedCallback);
    }

    /// Null clears the override. Nothing happens unless a motion has registered for that kind.
    template <class M>
    void SetDataOverride(const M* data) {
        Override(typeid(M), data);
    }
    void SetDataOverride(const IMotionData& data, bool enable) { Override(data.Key(), enable ? &data : nullptr); }

    template <class M>
    const M* GetData() const {
        return dynamic_cast<const M*>(Find(typeid(M)));
    }

    template <class M>
    bool TryGetData(const M*& data) const {
        data = GetData<M>();
        return data != nullptr;
    }

protected:
    ~IMotionDataHandler() = default;

private:
    virtual void Register(std::type_index key, const MotionDataChangedDelegate& callback) = 0;
    virtual void Unregister(std::type_index key, const MotionDataChangedDelegate& callback) = 0;
    virtual void Override(std::type_index key, const IMotionData* data) = 0;
    virtual const IMotionData* Find(std::type_index key) const = 0;
};

}  // namespace quendrel
