#include "engine/ui/UiImage.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiPainter.h"

namespace quendrel {

void UiImage::Describe(Schema<UiImage>& schema) {
    schema.Inherit<UiGraphic>();
    schema.Field("_sprite", &UiImage::Sprite);
    schema.Field("_corner", &UiImage::_corner);
}

void UiImage::Paint(UiPainter& painter, const UiFrame& frame, float alpha) const {
    const Color color{Tint.r, Tint.g, Tint.b, Tint.a * alpha};
    if (Sprite && _corner > 0.0f) {
        painter.Panel(frame, color, *Sprite, _corner);
    } else {
        painter.Fill(frame, color, Sprite.Get());
    }
}

}  // namespace quendrel
