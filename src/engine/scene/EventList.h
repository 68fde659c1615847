#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Described.h"
#include "engine/data/TypeInfo.h"

namespace quendrel {

/// Calls that the data binds, each written `{target: /Store, call: StoreManager.DeliverOrders}`, with its
/// argument, if it takes one, under `with`. Every component offers `SetEnabled`; `SceneObject` offers `SetActive`.
class EventList {
public:
    /// In list order. A call whose target is gone is skipped.
    void Invoke() const;

    void Read(const DataNode& node, const Reader& reader);
    void Relink(const CloneMap& copies);

private:
    struct Call {
        Ref<Trackable> target;
        const OperationInfo* operation = nullptr;
        std::any argument;
    };

    static Call ReadCall(const DataNode& node, const Reader& reader);

    std::vector<Call> _calls;
};

}  // namespace quendrel
