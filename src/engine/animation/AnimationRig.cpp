/*
 * Ties a graph's tracks to the objects and fields they move, and writes blended values to them.
 * `Bind` gathers the channels that the states share and a table of curves by state and channel;
 * `Apply` walks one row of it. `BeginFade` must come before the first `Apply` of a new state, or
 * the blend starts from stale values. The table points into the graph, which must outlive the rig
 * with its states unchanged.
 */
#include "engine/animation/AnimationRig.h"

#include <span>
#include <tuple>

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

// The first match in component order wins, so of two components of one type the second cannot be
// reached.
Vec3* FindVectorField(const SceneObject& object, const std::string& name) {
    for (const auto& component : object.Components()) {
        for (const FieldInfo& field : component->Type().fields) {
            // Field types are told apart by their read function; any other type would make the
            // cast below invalid.
            if (field.type.read != kValueType<Vec3>.read) continue;
            if (name != fmt::format("{}.{}", component->Type().name, field.name)) continue;
            return static_cast<Vec3*>(field.locate(dynamic_cast<void*>(component.get())));
        }
    }
    return nullptr;
}

}  // namespace

std::optional<AnimationRig> AnimationRig::Bind(const AnimationGraph& graph, SceneObject& root) {
    AnimationRig rig;
    std::vector<std::tuple<std::size_t, std::size_t, const VectorCurve*>> bound;  // State, channel and curve.
    for (std::size_t state = 0; state < graph.states.size(); ++state) {
        for (const AnimationTrack& track : graph.states[state].tracks) {
            const Ref<SceneObject> object = root.Find(track.target);
            if (!object) return std::nullopt;
            const auto bind = [&](const std::optional<VectorCurve>& curve, Property property, Vec3* field) {
                if (curve) bound.emplace_back(state, rig.ChannelFor(*object, property, field), &*curve);
            };
            Vec3* field = track.values ? FindVectorField(*object, track.field) : nullptr;
            if (track.values && !field) return std::nullopt;
            bind(track.position, Property::Position, nullptr);
            bind(track.rotation, Property::Rotation, nullptr);
            bind(track.values, Property::Field, field);
        }
    }
    // Sized only now, as the width of a row is the final number of channels. With 4 channels,
    // state 2 and channel 1 land at 2 * 4 + 1 = 9.
    rig._curves.resize(graph.states.size() * rig._channels.size());
    for (const auto& [state, channel, curve] : bound) rig._curves[state * rig._channels.size() + channel] = curve;
    return rig;
}

void AnimationRig::BeginFade() {
    // In the midst of a fade this is the blended value, so a new state takes over without a jump.
    for (Channel& channel : _channels) channel.faded = channel.value;
}

void AnimationRig::Apply(std::size_t state, float time, float fadeProgress) {
    const std::span curves = std::span(_curves).subspan(state * _channels.size(), _channels.size());
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        Channel& channel = _channels[index];
        // An object that is gone takes its field with it, so `field` must not be touched.
        if (!channel.object) continue;
        const VectorCurve* curve = curves[index];
        channel.value = Lerp(channel.faded, curve ? curve->Evaluate(time) : Vec3(0.0f), fadeProgress);
        switch (channel.property) {
            case Property::Position: channel.object->SetLocalPosition(channel.rest.position + channel.value); break;
            case Property::Rotation:
                channel.object->SetLocalRotation(channel.rest.rotation * FromEuler(channel.value));
                break;
            case Property::Field: *channel.field = channel.value; break;
        }
    }
}

std::size_t AnimationRig::ChannelFor(SceneObject& object, Property property, Vec3* field) {
    // States that move the same thing share a channel, which lets one fade into the other.
    const auto found = std::ranges::find_if(_channels, [&](const Channel& channel) {
        return channel.object == &object && channel.property == property && channel.field == field;
    });
    const auto index = static_cast<std::size_t>(found - _channels.begin());
    if (index == _channels.size()) _channels.push_back(Channel{object, property, field, object.LocalPose()});
    return index;
}

}  // namespace quendrel
