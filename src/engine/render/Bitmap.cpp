#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"

namespace quendrel {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kChannels = 4;

}  // namespace

Bitmap Bitmap::FromPng(const DataFile& file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.bytes.data());
    const auto length = static_cast<int>(file.bytes.size());
    Int2 size{0};
    int channels = 0;
    if (!file.bytes.starts_with("\x89PNG") || !stbi_info_from_memory(bytes, length, &size.x, &size.y, &channels) ||
        std::max(size.x, size.y) > kLargestSide) {
        throw DataError(file.path, fmt::format("expected a PNG picture of at most {0}x{0}", kLargestSide));
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes, length, &size.x, &size.y, &channels, kChannels), stbi_image_free);
    if (!decoded) throw DataError(file.path, "the picture is damaged");

    Bitmap bitmap(size, Pixel(0));
    std::memcpy(&bitmap.pixels.front().r, decoded.get(), bitmap.pixels.size() * sizeof(Pixel));
    return bitmap;
}

// Weighted by alpha, so that the colour of what cannot be seen does not seep into the edges.
Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(size / 2, 1), Pixel(0));
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            Vec4 sum(0.0f);
            for (const Int2 offset : {Int2(0, 0), Int2(1, 0), Int2(0, 1), Int2(1, 1)}) {
                const Vec4 pixel = At(std::min(2 * x + offset.x, size.x - 1), std::min(2 * y + offset.y, size.y - 1));
                sum += Vec4(Vec3(pixel), 1.0f) * (pixel.a + 0.01f);
            }
            half.At(x, y) = Vec4(Vec3(sum) / sum.a, sum.a / 4.0f) + 0.5f;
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
