#pragma once

#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Gives its object a form that bodies meet and casts find, for as long as it is enabled and active.
/// It follows the object's world pose, scale and layer, whoever changes them.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// A trigger stops nothing, and reports the bodies that enter it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    float Friction() const { return _friction; }

    /// In its object's space.
    virtual std::vector<Shape> LocalShapes() const = 0;

    /// In world space, as the object stands now.
    std::vector<Shape> Shapes() const;

protected:
    /// To be called after any change of `LocalShapes`.
    void Reshape();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger = false;
    float _friction = 0.8f;  ///< Those of two colliders multiply, so one at 0 slides on everything.
};

}  // namespace quendrel
