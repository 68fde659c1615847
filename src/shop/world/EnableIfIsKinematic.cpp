/*
 * Sets every listed object active or inactive once, at the start step, to match the Body's
 * kinematic flag; with _checkOnStart off, they stay as they are.
 */
#include "shop/world/EnableIfIsKinematic.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"

namespace quendrel {

void EnableIfIsKinematic::Describe(Schema<EnableIfIsKinematic>& schema) {
    schema.Field("_sceneObjectsToSet", &EnableIfIsKinematic::_sceneObjectsToSet);
    schema.Field("_checkOnStart", &EnableIfIsKinematic::_checkOnStart);
    schema.Needs<Body>();
}

void EnableIfIsKinematic::OnStart() {
    if (!_checkOnStart) return;
    for (const Ref<SceneObject>& object : _sceneObjectsToSet) object->SetActive(Get<Body>()->IsKinematic());
}

}  // namespace quendrel
