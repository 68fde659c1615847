/*
 * Registers the list and its invocation under the names by which data can reach them.
 */
#include "shop/world/EventInvoker.h"

#include "engine/data/Schema.h"

namespace quendrel {

void EventInvoker::Describe(Schema<EventInvoker>& schema) {
    schema.Field("EventList", &EventInvoker::EventList);
    schema.Operation("InvokeEvents", &EventInvoker::InvokeEvents);
}

}  // namespace quendrel
