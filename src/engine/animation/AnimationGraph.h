#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace quendrel {

/// Three curves with their keys' times in common, written `[[time, x, y, z], ...]`: each axis is eased as a `Curve`.
class VectorCurve {
public:
    void Read(const DataNode& node, const Reader& reader);

    /// 0 without keys.
    Vec3 Evaluate(float time) const;

private:
    struct Key {
        float time = 0.0f;
        Vec3 value{0.0f};
        Vec3 slope{0.0f};
    };

    std::vector<Key> _keys;
};

/// What a state does to one object. Positions and Euler rotations are offsets from its pose at rest.
struct AnimationTrack {
    static void Describe(Schema<AnimationTrack>& schema);

    std::string target = ".";  ///< A path from the animator's object.
    std::optional<VectorCurve> position;
    std::optional<VectorCurve> rotation;
    std::string field;  ///< "Component.field", a vector that takes `values` as they are.
    std::optional<VectorCurve> values;
};

struct AnimationState {
    static void Describe(Schema<AnimationState>& schema);

    std::string name;
    float length = 1.0f;  ///< Seconds.
    float fade = 0.15f;   ///< Seconds of blending from the pose before.
    bool loop = false;
    std::string trigger;    ///< Enters this state from any.
    std::string whileBool;  ///< Enters this state while set, and leaves it for the first once cleared.
    std::string next;       ///< Follows at the end; with neither this nor `loop`, the last pose is held.
    std::vector<AnimationTrack> tracks;
};

/// The states of an `Animator`. It starts in the first.
class AnimationGraph final : public DataAsset {
public:
    static void Describe(Schema<AnimationGraph>& schema);

    /// The index of the first state whose `property` is `value`.
    std::optional<std::size_t> Find(std::string AnimationState::*property, std::string_view value) const;

    std::vector<AnimationState> states;
};

}  // namespace quendrel
