#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/Light.h"

namespace quendrel {

/// Draws a list of simple shapes. Disable it to hide them.
class Model final : public Drawable {
public:
    static void Describe(Schema<Model>& schema);

    /// This model's own values of a liquid's properties: the float "_Fill", and the integers "_ShouldWobble"
    /// and "_ShouldAffectedByGravity". Any other name is logged as an error.
    void SetFloat(std::string_view property, float value);
    void SetInt(std::string_view property, int value);

    const Mesh* MeshToDraw(const Vec3& eye) override;

    /// Whether it stays as it is, so that it can be merged into the scenery.
    bool IsSteady() const { return !_glowsWith && !_revealedBy; }

    Color color;  ///< Multiplies that of every part.

private:
    /// A model's copies share its parts, and the mesh that is made of them when one is first drawn.
    struct Parts {
        struct Shared;

        void Read(const DataNode& node, const Reader& reader);

        std::shared_ptr<Shared> shared;
    };

    void Slosh();

    Parts _parts;
    Asset<Material> _material;  ///< For the parts that name none.
    Ref<Light> _glowsWith;
    Ref<Light> _revealedBy;
    float _revealedAt = 1.0f;  ///< The intensity of that light at which the model has its full colour.
    float _shadow = 0.0f;

    bool _wobbles = false;
    Vec3 _lastPosition{0.0f};
    Vec2 _sloshSpeed{0.0f};
};

}  // namespace quendrel
