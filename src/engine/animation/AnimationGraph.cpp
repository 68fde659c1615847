/*
 * Reads animation graphs from data, checks them and evaluates their vector curves. Slopes are
 * worked out once while reading, which leaves a search and one blend for each evaluation.
 * `Animator` relies on the checks made here: it follows `next` and divides by `length` without
 * testing either again.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/data/Schema.h"

namespace quendrel {

void VectorCurve::Read(const DataNode& node, const Reader&) {
    std::vector<Key> keys;
    for (const DataNode& item : node.Items()) {
        if (item.Items().size() != 4) item.Expected("[time, x, y, z]");
        const auto key = item.As<Vec4>();
        // Rising times keep the spans that `slope` and `Evaluate` divide by above zero.
        CheckKeyTime(item, key.x, keys.empty() ? std::nullopt : std::optional(keys.back().time));
        keys.push_back({key.x, {key.y, key.z, key.w}});
    }

    const auto slope = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
    // The first and last keys keep slope 0, so a curve starts and ends flat; with fewer than three
    // keys nothing is left to do.
    for (std::size_t index = 1; index + 1 < keys.size(); ++index) {
        const Vec3 before = slope(keys[index - 1], keys[index]);
        const Vec3 after = slope(keys[index], keys[index + 1]);
        // Slopes of 1 before and 3 after give 1.5; 1 and -3 give 0, as at a peak.
        for (int axis = 0; axis < 3; ++axis) keys[index].slope[axis] = GentleSlope(before[axis], after[axis]);
    }
    _keys = std::move(keys);
}

Vec3 VectorCurve::Evaluate(float time) const {
    if (_keys.empty()) return Vec3(0.0f);
    // Finds the first key later than `time`. With keys at 0, 1 and 2, a time of 1 finds the key at
    // 2 and starts from the one at 1, at 0 of the way.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    return EaseAcross(from.value, next->value, from.slope, next->slope, span, (time - from.time) / span);
}

void AnimationTrack::Describe(Schema<AnimationTrack>& schema) {
    schema.Field("target", &AnimationTrack::target);
    schema.Field("position", &AnimationTrack::position);
    schema.Field("rotation", &AnimationTrack::rotation);
    schema.Field("field", &AnimationTrack::field);
    schema.Field("values", &AnimationTrack::values);
    // Holds for both or neither; one without the other fails.
    schema.Check("field", "`field` and `values` together",
                 [](const AnimationTrack& track) { return track.field.empty() == !track.values; });
}

void AnimationState::Describe(Schema<AnimationState>& schema) {
    schema.Field("name", &AnimationState::name).Required();
    schema.Field("length", &AnimationState::length).Within(0.01f, 600.0f);
    // 0 cuts at once: `Animator` divides by this only while fade time is left.
    schema.Field("fade", &AnimationState::fade).Within(0.0f, 10.0f);
    schema.Field("loop", &AnimationState::loop);
    schema.Field("trigger", &AnimationState::trigger);
    schema.Field("while", &AnimationState::whileBool);
    schema.Field("next", &AnimationState::next);
    schema.Field("tracks", &AnimationState::tracks);
}

void AnimationGraph::Describe(Schema<AnimationGraph>& schema) {
    schema.Field("states", &AnimationGraph::states).Required();
    schema.Check("states", "each `next` to name a state", [](const AnimationGraph& graph) {
        return std::ranges::all_of(graph.states, [&graph](const AnimationState& state) {
            return state.next.empty() || graph.Find(&AnimationState::name, state.next);
        });
    });
}

// An empty value would match states that leave the property blank, so it counts as not found.
std::optional<std::size_t> AnimationGraph::Find(std::string AnimationState::*property, std::string_view value) const {
    const auto found = std::ranges::find(states, value, property);
    if (value.empty() || found == states.end()) return std::nullopt;
    return found - states.begin();
}

}  // namespace quendrel
