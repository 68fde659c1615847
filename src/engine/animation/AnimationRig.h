#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// The values that a graph's tracks move, found below one object. What a state has no track for goes to rest.
class AnimationRig {
public:
    /// None if a track leads nowhere. The present poses count as rest.
    static std::optional<AnimationRig> Bind(const AnimationGraph& graph, SceneObject& root);

    /// Remembers the present values as what the next state fades in from.
    void BeginFade();
    void Apply(std::size_t state, float time, float fadeProgress);

private:
    enum class Property { Position, Rotation, Field };

    struct Channel {
        Ref<SceneObject> object;
        Property property = Property::Position;
        Vec3* field = nullptr;  ///< Lives as long as `object`.
        Pose rest{};
        Vec3 faded{0.0f};
        Vec3 value{0.0f};
    };

    std::size_t ChannelFor(SceneObject& object, Property property, Vec3* field);

    std::vector<Channel> _channels;
    std::vector<const VectorCurve*> _curves;  ///< Those of the first state for each channel, or null, then the next's.
};

}  // namespace quendrel
