/*
 * Adds up pointer moves, divided by the interface's scale, until OnFrame publishes the sum.
 */
#include "player/camera/Input_SlideOnImage.h"

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"

namespace quendrel {

void Input_SlideOnImage::Describe(Schema<Input_SlideOnImage>& schema) {
    schema.Field("m_scale", &Input_SlideOnImage::m_scale).Required();
}

void Input_SlideOnImage::OnDrag(const UiPointer& pointer) {
    // Several drags may arrive before OnFrame, hence the sum. At an interface scale of 2, a move
    // of 10 counts as 5 before m_scale.
    _dragged += pointer.delta / Use<Ui>().ScreenFrame().scale * m_scale;
}

}  // namespace quendrel
