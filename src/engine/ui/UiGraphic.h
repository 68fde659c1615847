#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFrame.h"

namespace quendrel {

class UiPainter;

/// What is drawn into an object's rectangle while it is enabled.
class UiGraphic : public Component {
public:
    static void Describe(Schema<UiGraphic>& schema);

    virtual void Paint(UiPainter& painter, const UiFrame& frame, float alpha) const = 0;

    Color tint;
    bool blocksPointers = false;  ///< Keeps them from the controls behind it.
};

}  // namespace quendrel
