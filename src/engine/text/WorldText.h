#pragma once

#include <optional>
#include <string>

#include "engine/localization/LocalizedString.h"
#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace quendrel {

/// A glowing text in the world, in a box centred on its object. It faces +Z, like the front of every model.
class WorldText final : public Drawable {
public:
    static void Describe(Schema<WorldText>& schema);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    const Mesh* MeshToDraw(const Vec3& eye) override;
    Mat4 MeshToWorld() const override;

private:
    void OnCreate() override;

    void FollowKey();
    void BuildMesh();

    std::string _text;
    LocalizedString _key;
    Vec2 _box{1.0f, 0.2f};      ///< Metres.
    float _fontSize = 0.05f;    ///< Metres.
    float _minFontSize = 0.0f;  ///< Above 0, a text that overflows shrinks as far as this.
    TextAlign _align = TextAlign::Centre;
    bool _wraps = true;
    Color _color;

    Mesh _mesh;
    std::optional<int> _meshEdition;  ///< Of the glyph atlas; empty while the mesh is out of date.
};

}  // namespace quendrel
