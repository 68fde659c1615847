/*
 * Describes a material's data, with the conditions that its values must meet.
 */
#include "engine/render/Material.h"

#include "engine/data/Schema.h"

namespace quendrel {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("texture", &Material::texture);
    schema.Field("color", &Material::color);
    schema.Field("tile", &Material::tile).Must("two lengths above 0", [](const std::optional<Vec2>& metres) {
        // A tile left out is valid, as the texture then fits each face; one given needs both
        // lengths above 0, so {1, 0} fails.
        return !metres || std::min(metres->x, metres->y) > 0.0f;
    });
    schema.Field("glow", &Material::glow).Within(0.0f, 1.0f);
    schema.Field("blend", &Material::blend);
    schema.Field("twoSided", &Material::twoSided);
    schema.Field("fill", &Material::fill).Must("empty below full", [](Vec2 range) { return range.x < range.y; });
}

}  // namespace quendrel
