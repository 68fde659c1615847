/*
 * Draws a tinted sprite or a plain colour into a frame, as one stretched quad or as a panel with
 * fixed corners.
 */
#include "engine/ui/UiImage.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiPainter.h"

namespace quendrel {

void UiImage::Describe(Schema<UiImage>& schema) {
    schema.Inherit<UiGraphic>();
    schema.Field("sprite", &UiImage::sprite);
    schema.Field("corner", &UiImage::_corner);
}

void UiImage::Paint(UiPainter& painter, const UiFrame& frame, float alpha) const {
    const Color color{tint.r, tint.g, tint.b, tint.a * alpha};
    // Without a sprite the corner size has no effect: there is nothing to slice.
    if (sprite && _corner > 0.0f) {
        painter.Panel(frame, color, *sprite, _corner);
    } else {
        painter.Fill(frame, color, sprite.Get());
    }
}

}  // namespace quendrel
