#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"

namespace quendrel {

enum class BoxSide { Left, Right, Bottom, Top, Back, Front };
enum class MirrorAxis { X, Y, Z };

/// One line of a model: a simple shape, placed, coloured and perhaps repeated. docs/data.md has the details.
struct ModelPart {
    static void Describe(Schema<ModelPart>& schema);

    // Exactly one of these shapes.
    std::optional<Vec3> box;
    std::optional<Vec3> from;  ///< With `to`: a box by two corners.
    std::optional<Vec2> quad;
    std::optional<Vec2> cylinder;  ///< Radius and height.
    std::optional<float> sphere;
    std::vector<Vec2> lathe;    ///< Radius and height of each ring.
    std::vector<Vec4> loft;     ///< Ovals from the bottom up: y, half the width, z of the back, z of the front.
    std::vector<Vec2> outline;  ///< In the XY plane.
    std::vector<Vec3> tube;     ///< The points that it runs through.

    std::optional<Vec3> to;
    float bevel = 0.0f;
    Vec2 taper{1.0f};  ///< A box's top against its bottom, along X and Z.
    std::vector<BoxSide> omit;
    int sides = 8;
    bool flat = false;
    float depth = 0.02f;   ///< Of an outline.
    float radius = 0.01f;  ///< Of a tube.

    Vec3 at{0.0f};
    Quat turn = kNoRotation;
    Vec3 scale{1.0f};

    Asset<Material> material;
    Color color;
    std::optional<float> glow;
    Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  ///< The piece of the texture that fits a face: left, top, right, bottom.

    int repeat = 1;
    Vec3 step{0.0f};
    int around = 1;
    std::optional<MirrorAxis> mirror;
};

}  // namespace quendrel
