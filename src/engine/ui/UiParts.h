#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiStack.h"
#include "engine/ui/UiText.h"

namespace quendrel {

/// An object's enabled interface components, found in one quick pass: the tree is walked every frame.
struct UiParts {
    explicit UiParts(const SceneObject& object);

    const IUiContent* Content() const { return stack ? static_cast<const IUiContent*>(stack) : text; }

    const Canvas* canvas = nullptr;
    const UiRect* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const UiStack* stack = nullptr;
    const UiImage* image = nullptr;
    const UiText* text = nullptr;
};

}  // namespace quendrel
