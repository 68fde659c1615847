/*
 * Claims the pointer on every press, but passes a click on only while interactable.
 */
#include "engine/ui/UiControl.h"

#include "engine/data/Schema.h"
#include "engine/input/Input.h"

namespace quendrel {

void UiControl::OnPointerDown(const UiPointer& pointer) { Use<Input>().ClaimPointer(pointer.id); }

void UiControl::OnPointerClick(const UiPointer& /*pointer*/) {
    if (_isInteractable) Operate();
}

}  // namespace quendrel
