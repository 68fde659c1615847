/*
 * Turns the drag of one pointer into a deflection, or borrows the value of a named input action
 * while nobody holds the stick. Axes chooses between the two sources, and OnFrame moves the handle
 * to match, so the handle also shows what the action does.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Ui.h"

namespace quendrel {
namespace {

constexpr float kDeadZone = 0.1f;  ///< As a share of the radius.

}  // namespace

void OnScreenStick::Describe(Schema<OnScreenStick>& schema) {
    using Self = OnScreenStick;
    schema.Field("handle", &Self::_handle).Required();
    schema.Field("radius", &Self::_radius).Positive();
    schema.Field("action", &Self::_actionName);
}

void OnScreenStick::OnStart() {
    if (_actionName.empty()) return;
    _action = Use<Input>().FindAction(_actionName);
    if (!_action) Log::Warning(*this, "There is no input action {}", _actionName);
}

Vec2 OnScreenStick::Axes() const {
    if (!IsRunning()) return Vec2(0.0f);
    if (_holder) return _deflection;

    // Two keys deflect both axes fully, so the action's circle is stretched to a square.
    const Vec2 value = _action ? ClampedToUnit(_action->ReadValue()) : Vec2(0.0f);
    const float longer = std::max(std::abs(value.x), std::abs(value.y));
    // The diagonal (0.71, 0.71) has length 1 and is divided by 0.71, which gives (1, 1); (1, 0)
    // stays as it is. The test on the longer axis avoids dividing by zero at rest.
    return longer > 0.0f ? value * (glm::length(value) / longer) : value;
}

void OnScreenStick::OnFrame() {
    // Axes can reach the corner (1, 1), so it is clamped again to keep the handle within its
    // circle.
    const Vec3 place(ClampedToUnit(Axes()) * _radius, 0.0f);
    if (place != _handle->LocalPosition()) _handle->SetLocalPosition(place);
}

void OnScreenStick::OnPointerDown(const UiPointer& pointer) {
    Use<Input>().ClaimPointer(pointer.id);
    if (!_holder) _holder = pointer.id;
    // A press away from the centre deflects at once. A second finger is claimed too, but OnDrag
    // ignores it.
    OnDrag(pointer);
}

void OnScreenStick::OnDrag(const UiPointer& pointer) {
    if (_holder != pointer.id) return;
    const UiFrame frame = Use<Ui>().FrameOf(Object());
    // The offset is in pixels and the radius in units: at scale 2 and radius 60, 60 pixels make a
    // deflection of 0.5.
    _deflection = ClampedToUnit((pointer.position - frame.Centre()) / (frame.scale * _radius));
    if (glm::length(_deflection) < kDeadZone) _deflection = Vec2(0.0f);
}

void OnScreenStick::OnPointerUp(const UiPointer& pointer) {
    // The old deflection may stay, since Axes reads it only while there is a holder and the next
    // press computes it anew.
    if (_holder == pointer.id) _holder.reset();
}

}  // namespace quendrel
