/*
 * Describes the settings of the picture's look to the data reader and keeps them in range. At
 * least 60 lines also keeps LinesToEach from dividing by zero; with 360 lines, a display of 1080
 * gives (1080 + 180) / 360 = 3.
 */
#include "engine/render/PostProcessProfile.h"

#include "engine/data/Schema.h"

namespace quendrel {

void PostProcessProfile::Describe(Schema<PostProcessProfile>& schema) {
    schema.Field("lines", &PostProcessProfile::lines).Within(60, 2160);
    schema.Field("colorLevels", &PostProcessProfile::colorLevels).Within(2, 256);
    schema.Field("grain", &PostProcessProfile::grain).Within(0.0f, 1.0f);
    schema.Field("vignette", &PostProcessProfile::vignette).Within(0.0f, 1.0f);
    schema.Field("saturation", &PostProcessProfile::saturation).Within(0.0f, 2.0f);
    schema.Field("ambient", &PostProcessProfile::ambient);
    schema.Field("fogColor", &PostProcessProfile::fogColor);
    schema.Field("fogStart", &PostProcessProfile::fogStart);
    schema.Field("fogEnd", &PostProcessProfile::fogEnd);
    // Equal distances fail too, so the fog has a depth above zero to grow over.
    schema.Check("fogEnd", "a distance beyond fogStart",
                 [](const PostProcessProfile& profile) { return profile.fogEnd > profile.fogStart; });
}

}  // namespace quendrel
