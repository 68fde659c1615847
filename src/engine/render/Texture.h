#pragma once

#include <array>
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

    Texture(Services&, const DataFile& file) : _bitmap(Bitmap::FromPng(file)) {}

    /// Keep its sides powers of two. It is always drawn smoothed, where a file shows its texels in the world.
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)), _isPainted(true) {}

    Int2 Size() const { return _bitmap.size; }
    const Bitmap& Pixels() const { return _bitmap; }
    bool IsPainted() const { return _isPainted; }

    /// The pixels, to change now: they are sent anew before they are next drawn.
    Bitmap& Paint() {
        ++_version;
        return _bitmap;
    }
    int Version() const { return _version; }

private:
    Bitmap _bitmap;
    bool _isPainted = false;
    int _version = 0;
};

}  // namespace quendrel
