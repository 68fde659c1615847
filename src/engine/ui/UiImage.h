#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/UiGraphic.h"

namespace quendrel {

/// A plain colour, a sprite, or a panel: a sprite whose corners keep their size while the rest stretches.
class UiImage final : public UiGraphic {
public:
    static void Describe(Schema<UiImage>& schema);

    void Paint(UiPainter& painter, const UiFrame& frame, float alpha) const override;

    Asset<Texture> sprite;

private:
    /// Units that each corner, a third of the sprite each way, is drawn at; 0 to stretch it all.
    float _corner = 0.0f;
};

}  // namespace quendrel
