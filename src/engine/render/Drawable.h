#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// How one drawable differs from others of the same mesh.
struct Appearance {
    Color tint;
    float glow = 1.0f;          ///< Scales the glow of its materials.
    float shadowRadius = 0.0f;  ///< Of the soft spot on whatever is under it; metres.
    float fill = 1.0f;          ///< A liquid's level, in its material's range.
    bool followsGravity = true;
    Vec2 slosh{0.0f};  ///< The slope of a liquid's surface along X and Z.
};

/// A component that shows a mesh at its object's pose, while it is enabled.
class Drawable : public Component {
public:
    /// Asked only when a frame is drawn, with the camera's position. Null shows nothing.
    virtual const Mesh* MeshToDraw(const Vec3& eye) = 0;

    virtual Mat4 MeshToWorld() const { return Object().WorldMatrix(); }
    const Appearance& GetAppearance() const { return _appearance; }

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    Appearance _appearance;
};

}  // namespace quendrel
