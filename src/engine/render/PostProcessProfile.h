#pragma once

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/data/Asset.h"

namespace quendrel {

/// The look of the 3-D picture. The defaults leave it as it is drawn.
class PostProcessProfile final : public DataAsset {
public:
    static void Describe(Schema<PostProcessProfile>& schema);

    int lines = 360;        ///< About so many: each is a whole number of the display's.
    int colorLevels = 256;  ///< Of each channel; what lies between is dithered.
    float grain = 0.0f;
    float vignette = 0.0f;  ///< How much darker the corners are.
    float saturation = 1.0f;
    Color ambient{0.25f, 0.25f, 0.25f};  ///< The light where no lamp reaches.
    Color fogColor{0.0f, 0.0f, 0.0f};
    float fogStart = 1000.0f;  ///< Metres ahead.
    float fogEnd = 2000.0f;

    /// The display's lines to each of the picture's, on a display so high. Pixels of uneven sizes would beat against
    /// the dither.
    int LinesToEach(int displayHeight) const { return std::max((displayHeight + lines / 2) / lines, 1); }
};

}  // namespace quendrel
