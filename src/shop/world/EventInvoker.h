#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace quendrel {

/// An event list that other event lists can call.
class EventInvoker final : public Component {
public:
    static void Describe(Schema<EventInvoker>& schema);

    void InvokeEvents() { EventList.Invoke(); }

    quendrel::EventList EventList;
};

}  // namespace quendrel
