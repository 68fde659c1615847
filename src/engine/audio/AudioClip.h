#pragma once

#include <array>
#include <string_view>

#include "engine/core/Services.h"
#include "engine/data/Asset.h"
#include "engine/data/DataFiles.h"

namespace quendrel {

/// A sound file. It is kept as it is on disk and decoded only while it is heard, so loading one costs next to nothing.
class AudioClip final : public DataAsset {
public:
    static constexpr std::array<std::string_view, 2> kExtensions{".wav", ".ogg"};

    AudioClip(Services& services, const DataFile& file);

    /// Seconds, at pitch 1.
    float Length() const { return _length; }
    const DataFile& File() const { return _file; }

private:
    DataFile _file;
    float _length = 0.0f;
};

}  // namespace quendrel
