#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Described.h"

namespace quendrel {

/// The slope at a key between two spans of these slopes: flat at a peak, else their harmonic mean, which is never
/// more than twice the gentler one and so rules an overshoot out.
inline float GentleSlope(float before, float after) {
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

/// `t` of the way across a span of `span` seconds between two keys, leaving and arriving with the given slopes.
template <class Value>
Value EaseAcross(const Value& from, const Value& to, const Value& slopeFrom, const Value& slopeTo, float span,
                 float t) {
    const Value bend = span * t * (1.0f - t) * (slopeFrom * (1.0f - t) - slopeTo * t);
    return glm::mix(from, to, t * t * (3.0f - 2.0f * t)) + bend;
}

/// Fails `item` unless its key's `time` comes clearly after `before`, the time of the key before it if there is one.
void CheckKeyTime(const DataNode& item, float time, std::optional<float> before);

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
