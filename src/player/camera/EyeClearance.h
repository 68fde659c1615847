#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace quendrel {

class CapsuleCollider;
class Model;

/// People let the player through, so that nobody can shut the player in. Whoever the eye is inside of, walking into
/// them or walked into, is not drawn until it is out again.
class EyeClearance final : public Component {
public:
    static void Describe(Schema<EyeClearance>& schema);

    /// Whether `person` is left undrawn now, the eye being inside of them.
    bool Hides(const SceneObject& person) const;

private:
    struct Hidden {
        Ref<SceneObject> person;
        std::vector<Ref<Model>> models;  ///< That were shown.
    };

    void OnLateFrame() override;
    void OnDisable() override;

    void LookForPeople();
    bool IsInside(const CapsuleCollider& person) const;
    void Hide(SceneObject& person);
    void Show(Hidden& hidden);

    LayerMask _layers;   ///< Of the people, who stand within capsules.
    float _room = 0.1f;  ///< Metres beyond the camera's near plane.

    std::vector<Ref<CapsuleCollider>> _people;
    float _untilLook = 0.0f;  ///< Seconds.
    std::vector<Hidden> _hidden;
};

}  // namespace quendrel
