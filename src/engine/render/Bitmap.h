#pragma once

#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace quendrel {

struct DataFile;

/// Red, green, blue and alpha, which is not premultiplied.
using Pixel = glm::u8vec4;

inline Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }
inline Vec3 ToVec3(const Color& color) { return {color.r, color.g, color.b}; }
inline Pixel ToPixel(const Vec4& color) { return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f; }

/// Rows of pixels, from the top down.
struct Bitmap {
    Bitmap() = default;
    Bitmap(Int2 dimensions, Pixel fill) : size(dimensions), pixels(dimensions.x * dimensions.y, fill) {}

    static Bitmap FromPng(const DataFile& file);

    /// Throws a `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Half as wide and high, down to one pixel.
    Bitmap Halved() const;

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    Int2 size{0};
    std::vector<Pixel> pixels;
};

}  // namespace quendrel
