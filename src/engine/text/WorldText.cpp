/*
 * Turns a string into a mesh of textured glyph rectangles that stand in the world, and rebuilds it
 * lazily. New text or a changed key merely empties the stored edition. The next request for the
 * mesh compares that with the atlas's edition and rebuilds on a mismatch.
 */
#include "engine/text/WorldText.h"

#include "engine/data/Schema.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace quendrel {
namespace {

/// The world is drawn coarsely: finer glyphs would only shimmer.
constexpr int kPixelsToTheEm = 24;

}  // namespace

void WorldText::Describe(Schema<WorldText>& schema) {
    using Self = WorldText;
    schema.Field("text", &Self::_text);
    schema.Field("key", &Self::_key);
    schema.Field("box", &Self::_box);
    schema.Field("fontSize", &Self::_fontSize).Positive();
    schema.Field("minFontSize", &Self::_minFontSize);
    schema.Field("align", &Self::_align);
    schema.Field("wraps", &Self::_wraps);
    schema.Field("color", &Self::_color);
}

void WorldText::SetText(std::string text) {
    // A key left in place would overwrite this text the next time FollowKey runs.
    _key = {};
    _text = std::move(text);
    _meshEdition.reset();
}

const Mesh* WorldText::MeshToDraw(const Vec3& /*eye*/) {
    const int edition = Use<GlyphAtlas>().Edition();
    // An empty optional equals no number, so stale text and a new atlas edition both end in a
    // rebuild.
    if (std::exchange(_meshEdition, edition) != edition) BuildMesh();
    return _mesh.Surfaces().empty() ? nullptr : &_mesh;
}

// The mesh reads rightly when looked at along +Z.
Mat4 WorldText::MeshToWorld() const { return Object().WorldMatrix() * glm::mat4_cast(AngleAxis(180.0f, kUp)); }

void WorldText::OnCreate() {
    FollowKey();
    _key.Watch(*this, [this] { FollowKey(); });
}

void WorldText::FollowKey() {
    if (_key) _text = _key.Resolve();
    _meshEdition.reset();
}

void WorldText::BuildMesh() {
    auto& atlas = Use<GlyphAtlas>();
    const TextLayout layout(Use<Font>(), _text,
                            {.size = _fontSize, .minSize = _minFontSize, .align = _align, .wraps = _wraps}, _box);
    // Uses the size after shrinking, not _fontSize: at 0.048 one atlas pixel is 0.002 metres, and
    // a glyph 12 pixels wide covers 0.024.
    const float metresToThePixel = layout.size / kPixelsToTheEm;
    _mesh.Clear();
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Glyph& glyph = atlas.Find(letter.code, kPixelsToTheEm);
        // Blanks have a letter in the layout but no area to draw.
        if (glyph.min == glyph.max) continue;
        // The layout starts at the box's bottom left corner, the mesh at its centre: in a box of 1
        // by 0.2, a pen at (0.5, 0.1) moves to the origin.
        const Vec2 pen = letter.pen - _box * 0.5f;
        _mesh.AddRectangle(atlas.GetTexture(), pen + glyph.min * metresToThePixel, pen + glyph.max * metresToThePixel,
                           glyph.uvMin, glyph.uvMax, _color, /*glow=*/1.0f);
    }
}

}  // namespace quendrel
