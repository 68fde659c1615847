#pragma once

#include <optional>

#include "engine/render/Texture.h"

namespace quendrel {

/// In the order they are drawn in.
enum class Blend { Opaque, Cutout, Liquid, Transparent, Additive };

/// What a surface is made of.
class Material final : public DataAsset {
public:
    static void Describe(Schema<Material>& schema);

    Asset<Texture> texture;
    Color color;
    std::optional<Vec2> tile;  ///< Metres that one repeat of the texture covers; without, it fits each face.
    float glow = 0.0f;         ///< From 0, shown by the light that falls on it, to 1, shown as it is.
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    Vec2 fill{0.3f, 0.6f};  ///< The values of "_Fill" at which a liquid is empty and full.
};

}  // namespace quendrel
