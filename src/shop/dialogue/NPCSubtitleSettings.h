#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace quendrel {

class UiImage;

/// Lets each character give the subtitles' continue mark a colour of its own.
class NPCSubtitleSettings final : public Component {
public:
    static inline Ref<NPCSubtitleSettings> Instance;

    static void Describe(Schema<NPCSubtitleSettings>& schema);

    void SetContinueButtonColor(const Color& color);

private:
    void OnCreate() override { Instance = this; }

    Ref<UiImage> _continueButton;
};

}  // namespace quendrel
