#include "engine/camera/BlendSettings.h"

#include "engine/data/Schema.h"

namespace quendrel {

void Blend::Describe(Schema<Blend>& schema) {
    schema.Field("from", &Blend::from);
    schema.Field("to", &Blend::to);
    schema.Field("seconds", &Blend::seconds).Within(0.0f, 60.0f);
    schema.Field("ease", &Blend::ease);
}

void BlendSettings::Describe(Schema<BlendSettings>& schema) { schema.Field("blends", &BlendSettings::_blends); }

const Blend* BlendSettings::Find(std::string_view from, std::string_view to) const {
    const auto found = std::ranges::find_if(_blends, [from, to](const Blend& blend) {
        return (blend.from.empty() || blend.from == from) && (blend.to.empty() || blend.to == to);
    });
    return found == _blends.end() ? nullptr : &*found;
}

}  // namespace quendrel
