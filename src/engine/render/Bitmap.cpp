/*
 * Loads PNG pictures into four-channel pixels, halves them and writes them out again. FromPng
 * checks the signature and the size before it decodes, then copies the decoder's buffer into the
 * bitmap. Halved averages blocks of four pixels through Mean, and repeated calls end at a single
 * pixel.
 */
#include "engine/render/Bitmap.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <cstring>

#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"

namespace quendrel {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kChannels = 4;

/// Weighted by alpha, so that the colour of what cannot be seen does not seep into the edges.
Pixel Mean(const std::array<Pixel, 4>& pixels) {
    glm::uvec4 sum(0);
    // One pixel of red 200 and alpha 255 among three clear ones sums to 51000 and 255: red stays
    // 200, while alpha becomes 255 / 4 = 63.
    for (const Pixel& pixel : pixels) sum += glm::uvec4(glm::uvec3(pixel) * unsigned{pixel.a}, pixel.a);
    // Four clear pixels leave no weight to divide by.
    if (sum.a == 0) return pixels[0];
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / pixels.size()};
}

}  // namespace

Bitmap Bitmap::FromPng(const DataFile& file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.bytes.data());
    const auto length = static_cast<int>(file.bytes.size());
    Int2 size{0};
    int channels = 0;
    // stbi_info reads only the header, so an oversized picture is turned down before memory is
    // taken for its pixels.
    if (!file.bytes.starts_with("\x89PNG") || !stbi_info_from_memory(bytes, length, &size.x, &size.y, &channels) ||
        std::max(size.x, size.y) > kLargestSide) {
        throw DataError(file.path, fmt::format("expected a PNG picture of at most {0}x{0}", kLargestSide));
    }
    // The buffer belongs to stb_image and must go back through stbi_image_free, also when an
    // exception leaves this method.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, &channels, kChannels), stbi_image_free);
    if (!decoded) throw DataError(file.path, "the picture is damaged");

    Bitmap bitmap(size, Pixel(0));
    std::memcpy(&bitmap.pixels.front().r, decoded.get(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(size / 2, 1), Pixel(0));
    // Zero along a side of one pixel, which is then read twice instead of reading past the end. An
    // odd last row or column is left out: width 5 gives 2, made from columns 0 to 3.
    const Int2 next = glm::min(size - 1, 1);
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, 2 * y + next.y);
        for (int x = 0; x < half.size.x; ++x) {
            half.At(x, y) = Mean({upper[2 * x], upper[2 * x + next.x], lower[2 * x], lower[2 * x + next.x]});
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (pixels.empty() || !stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), 0)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace quendrel
