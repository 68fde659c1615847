/*
 * Points the two springs on its object at that object's parent in OnStart alone, so a later change
 * of parent is not followed.
 */
#include "player/camera/AutoSetSpringComponentToParent.h"

#include "engine/data/Schema.h"
#include "engine/feedback/SpringRotation.h"
#include "engine/feedback/SpringScale.h"

namespace quendrel {

void AutoSetSpringComponentToParent::Describe(Schema<AutoSetSpringComponentToParent>& schema) {
    schema.Needs<SpringRotation, SpringScale>();
}

void AutoSetSpringComponentToParent::OnStart() {
    Get<SpringRotation>()->SetTarget(Object().Parent());
    Get<SpringScale>()->SetTarget(Object().Parent());
}

}  // namespace quendrel
