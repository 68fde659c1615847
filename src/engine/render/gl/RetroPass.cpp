/*
 * Draws by way of a picture that is smaller than the display by a whole factor. `Begin` binds it,
 * the world is drawn, and `End` passes it through a shader to the default framebuffer, using the
 * size and scale that `Begin` stored.
 */
#include "engine/render/gl/RetroPass.h"

#include "engine/render/Bitmap.h"

namespace quendrel {
namespace {

constexpr double kGrainsPerSecond = 24.0;
constexpr double kGrainPatterns = 64.0;

}  // namespace

RetroPass::RetroPass(const DataFiles& files, const Samplers& samplers)
    : _samplers(samplers), _program(files, "retro") {}

void RetroPass::Resize(Int2 size) {
    _size = size;
    glBindTexture(GL_TEXTURE_2D, _drawn);
    // Only sets storage aside; `Begin` clears it before anything is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawnTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _drawn, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void RetroPass::Begin(Int2 displaySize, const PostProcessProfile& profile) {
    _scale = profile.LinesToEach(displaySize.y);
    // Rounded up, so that the picture covers the whole display: 1366 pixels at a scale of 4 need
    // 342, which blown up are 1368. The viewport in `End` then reaches 2 pixels past the edge.
    const Int2 size = (displaySize + _scale - 1) / _scale;
    if (size != _size) Resize(size);

    glBindFramebuffer(GL_FRAMEBUFFER, _drawnTarget);
    glViewport(0, 0, _size.x, _size.y);
    glClearColor(profile.fogColor.r, profile.fogColor.g, profile.fogColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RetroPass::End(const PostProcessProfile& profile, float barWeight, double seconds) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.x * _scale, _size.y * _scale);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The three vertices have no attributes, so the shader has only their numbers to place them
    // by.
    glBindVertexArray(_noVertices);
    glBindTexture(GL_TEXTURE_2D, _drawn);
    glBindSampler(0, _samplers.exact);
    _program.Use();
    _program.Set("scale", static_cast<float>(_scale));
    _program.Set("pictureSize", Vec2(_size));
    // There is one step fewer than levels: 32 levels have 31 steps between them.
    _program.Set("steps", static_cast<float>(profile.colorLevels - 1));
    _program.Set("grain", profile.grain);
    // Whole numbers hold each pattern for a 24th of a second, and the remainder keeps the seed
    // small: 10 seconds give 240, and so 48.
    _program.Set("grainSeed", static_cast<float>(std::fmod(std::floor(seconds * kGrainsPerSecond), kGrainPatterns)));
    _program.Set("vignette", profile.vignette);
    _program.Set("saturation", profile.saturation);
    _program.Set("barWeight", barWeight);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace quendrel
