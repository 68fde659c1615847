#include "engine/animation/AnimationGraph.h"

#include "engine/data/Schema.h"

namespace quendrel {

void VectorCurve::Read(const DataNode& node, const Reader& reader) {
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        std::vector<DataNode> keys;
        for (const DataNode& key : node.Items()) {
            if (key.Items().size() != 4) key.Expected("[time, x, y, z]");
            keys.push_back(key.WithItems({key.Items()[0], key.Items()[axis + 1]}));
        }
        axes[axis].Read(node.WithItems(std::move(keys)), reader);
    }
}

void AnimationTrack::Describe(Schema<AnimationTrack>& schema) {
    schema.Field("target", &AnimationTrack::target);
    schema.Field("position", &AnimationTrack::position);
    schema.Field("rotation", &AnimationTrack::rotation);
    schema.Field("field", &AnimationTrack::field);
    schema.Field("values", &AnimationTrack::values);
    schema.Check("field", "`field` and `values` together",
                 [](const AnimationTrack& track) { return track.field.empty() == !track.values; });
}

void AnimationState::Describe(Schema<AnimationState>& schema) {
    schema.Field("name", &AnimationState::name).Required();
    schema.Field("length", &AnimationState::length).Within(0.01f, 600.0f);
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

std::optional<std::size_t> AnimationGraph::Find(std::string AnimationState::*property, std::string_view value) const {
    const auto found = std::ranges::find(states, value, property);
    if (value.empty() || found == states.end()) return std::nullopt;
    return found - states.begin();
}

}  // namespace quendrel
