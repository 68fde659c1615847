#include "engine/animation/AnimationRig.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

Vec3* FindVectorField(const SceneObject& object, const std::string& name) {
    for (const auto& component : object.Components()) {
        for (const FieldInfo& field : component->Type().fields) {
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
    for (std::size_t state = 0; state < graph.states.size(); ++state) {
        for (const AnimationTrack& track : graph.states[state].tracks) {
            const Ref<SceneObject> object = root.Find(track.target);
            if (!object) return std::nullopt;
            const auto bind = [&](const std::optional<VectorCurve>& curve, Property property, Vec3* field) {
                if (curve) rig.ChannelFor(*object, property, field, graph.states.size()).curves[state] = &*curve;
            };
            Vec3* field = track.values ? FindVectorField(*object, track.field) : nullptr;
            if (track.values && !field) return std::nullopt;
            bind(track.position, Property::Position, nullptr);
            bind(track.rotation, Property::Rotation, nullptr);
            bind(track.values, Property::Field, field);
        }
    }
    return rig;
}

void AnimationRig::BeginFade() {
    for (Channel& channel : _channels) channel.faded = channel.value;
}

void AnimationRig::Apply(std::size_t state, float time, float fadeProgress) {
    for (Channel& channel : _channels) {
        if (!channel.object) continue;
        const VectorCurve* curve = channel.curves[state];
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

AnimationRig::Channel& AnimationRig::ChannelFor(SceneObject& object, Property property, Vec3* field,
                                                std::size_t stateCount) {
    for (Channel& channel : _channels) {
        if (channel.object == &object && channel.property == property && channel.field == field) return channel;
    }
    return _channels.emplace_back(
        Channel{object, property, field, object.LocalPose(), std::vector<const VectorCurve*>(stateCount)});
}

}  // namespace quendrel
