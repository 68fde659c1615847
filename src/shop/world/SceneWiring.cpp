/*
 * Registers the fields and operations through which scene data drives these components, and holds
 * the one start step among them, which switches a list of objects by the state of a body.
 */
#include "shop/world/SceneWiring.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"

namespace quendrel {

void EnableDisable::Describe(Schema<EnableDisable>& schema) {
    schema.Field("_sceneObjectToEnableDisable", &EnableDisable::_sceneObjectToEnableDisable).Required();
    schema.Operation("Enable", &EnableDisable::Enable);
    schema.Operation("Disable", &EnableDisable::Disable);
}

void EnableIfIsKinematic::Describe(Schema<EnableIfIsKinematic>& schema) {
    schema.Field("_sceneObjectsToSet", &EnableIfIsKinematic::_sceneObjectsToSet);
    schema.Field("_checkOnStart", &EnableIfIsKinematic::_checkOnStart);
    schema.Needs<Body>();
}

void EnableIfIsKinematic::OnStart() {
    if (!_checkOnStart) return;
    // Both outcomes are written: a body that is not kinematic switches the objects off, even those
    // that the scene had switched on.
    for (const Ref<SceneObject>& object : _sceneObjectsToSet) object->SetActive(Get<Body>()->IsKinematic());
}

void EventInvoker::Describe(Schema<EventInvoker>& schema) {
    schema.Field("EventList", &EventInvoker::EventList);
    schema.Operation("InvokeEvents", &EventInvoker::InvokeEvents);
}

}  // namespace quendrel
