#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/data/Asset.h"

namespace quendrel {

/// How the view travels from one camera to another.
struct CameraBlend {
    std::string from;  ///< The name of a camera's object; empty for any.
    std::string to;
    float seconds = 0.8f;  ///< Scaled; 0 is a cut.
    Ease ease = Ease::InOutSine;

    static void Describe(Schema<CameraBlend>& schema);
};

/// Blends that take the place of a director's default one.
class BlendSettings final : public DataAsset {
public:
    static void Describe(Schema<BlendSettings>& schema);

    /// The first that fits; null when none does.
    const CameraBlend* Find(std::string_view from, std::string_view to) const;

private:
    std::vector<CameraBlend> _blends;
};

}  // namespace quendrel
