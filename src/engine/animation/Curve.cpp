/*
 * Evaluates a smooth line of single values, with the slopes at its keys worked out once in the
 * constructor. `Read` checks that the times rise before it builds a curve, while keys handed
 * straight to the constructor are taken as they are.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/data/DataNode.h"

namespace quendrel {

// `_slopes` is sized from `_keys`, not from the moved-from parameter, which relies on `_keys`
// being declared first.
Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)), _slopes(_keys.size(), 0.0f) {
    const auto slope = [](const CurveKey& from, const CurveKey& to) {
        return (to.value - from.value) / (to.time - from.time);
    };
    for (std::size_t index = 1; index + 1 < _keys.size(); ++index) {
        _slopes[index] = GentleSlope(slope(_keys[index - 1], _keys[index]), slope(_keys[index], _keys[index + 1]));
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;

    // `next` is neither the first key nor the end here, so `index - 1` and `index` both exist.
    const auto index = static_cast<std::size_t>(next - _keys.begin());
    const CurveKey& from = _keys[index - 1];
    const float span = next->time - from.time;
    return EaseAcross(from.value, next->value, _slopes[index - 1], _slopes[index], span, (time - from.time) / span);
}

void CheckKeyTime(const DataNode& item, float time, std::optional<float> before) {
    // Equal times would make a slope divide by zero.
    constexpr float kShortestSpan = 1e-4f;
    if (before && time < *before + kShortestSpan) item.Fail("expected a later time than the last");
}

void Curve::Read(const DataNode& node, const Reader&) {
    std::vector<CurveKey> keys;
    for (const DataNode& item : node.Items()) {
        const auto key = item.As<Vec2>();
        CheckKeyTime(item, key.x, keys.empty() ? std::nullopt : std::optional(keys.back().time));
        keys.push_back({key.x, key.y});
    }
    *this = Curve(std::move(keys));
}

}  // namespace quendrel
