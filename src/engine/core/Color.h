#pragma once

namespace quendrel {

/// Each channel runs from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace quendrel
