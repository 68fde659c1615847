/*
 * Chooses the blend for a change of camera by scanning the list in order and comparing names,
 * where an empty name in an entry fits any camera.
 */
#include "engine/camera/BlendSettings.h"

#include "engine/data/Schema.h"

namespace quendrel {

void CameraBlend::Describe(Schema<CameraBlend>& schema) {
    schema.Field("from", &CameraBlend::from);
    schema.Field("to", &CameraBlend::to);
    schema.Field("seconds", &CameraBlend::seconds).Within(0.0f, 60.0f);
    schema.Field("ease", &CameraBlend::ease);
}

void BlendSettings::Describe(Schema<BlendSettings>& schema) { schema.Field("blends", &BlendSettings::_blends); }

// An entry with both names empty ends the scan, so narrower entries must stand before it.
const CameraBlend* BlendSettings::Find(std::string_view from, std::string_view to) const {
    const auto found = std::ranges::find_if(_blends, [from, to](const CameraBlend& blend) {
        return (blend.from.empty() || blend.from == from) && (blend.to.empty() || blend.to == to);
    });
    return found == _blends.end() ? nullptr : &*found;
}

}  // namespace quendrel
