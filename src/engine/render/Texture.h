#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "engine/data/Asset.h"
#include "engine/render/Bitmap.h"

namespace quendrel {

class Services;

/// A picture to draw with: a PNG file, or one that is painted while the game runs, such as a glyph atlas.
/// Its coordinates run from (0, 0) at the top left to (1, 1).
class Texture final : public DataAsset {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};

    /// From `top` up to `bottom`, and none to begin with.
    struct Rows {
        int top = std::numeric_limits<int>::max();
        int bottom = 0;
    };

    Texture(Services&, const DataFile& file) : _bitmap(Bitmap::FromPng(file)) {}

    /// Keep its sides powers of two. It is always drawn smoothed, where a file shows its texels in the world.
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)), _isPainted(true) {}

    Int2 Size() const { return _bitmap.size; }
    const Bitmap& Pixels() const { return _bitmap; }
    bool IsPainted() const { return _isPainted; }

    /// A pixel of a painted texture, to change now.
    Pixel& Paint(int x, int y) {
        _fresh = {std::min(_fresh.top, y), std::max(_fresh.bottom, y + 1)};
        return _bitmap.At(x, y);
    }

    /// For the driver's copy: those that were painted on since it last asked.
    Rows TakeFreshRows() const { return std::exchange(_fresh, {}); }

private:
    Bitmap _bitmap;
    bool _isPainted = false;
    mutable Rows _fresh;
};

}  // namespace quendrel
