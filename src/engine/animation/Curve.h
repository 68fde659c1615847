#pragma once

#include <vector>

#include "engine/data/Described.h"

namespace quendrel {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

/// A smooth line through its keys, written `[[time, value], ...]`. It is flat at its ends and at each peak, so it
/// never overshoots a key, and it holds the end values beyond them.
class Curve {
public:
    Curve() = default;

    /// The keys' times must rise.
    explicit Curve(std::vector<CurveKey> keys);

    /// From (0, 0) to (1, 1).
    static Curve EaseInOut() { return Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}); }

    const std::vector<CurveKey>& Keys() const { return _keys; }

    /// 0 without keys.
    float Evaluate(float time) const;

    void Read(const DataNode& node, const Reader& reader);

private:
    std::vector<CurveKey> _keys;
    std::vector<float> _slopes;
};

}  // namespace quendrel
