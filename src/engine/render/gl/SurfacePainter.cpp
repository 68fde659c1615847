/*
 * Goes through a list of draws in the order given and compares each with the one before, so that
 * program, blending, texture and mesh are set only where they change. Callers gain by putting like
 * draws next to each other. The scenery has one buffer of its own and a lightmap on a texture unit
 * of its own; loose meshes come from `Uploads`, with uniforms for each instance.
 */
#include "engine/render/gl/SurfacePainter.h"

#include <utility>

#include "engine/render/lighting/Lightmap.h"

namespace quendrel {
namespace {

constexpr int kLightmapUnit = 1;

void SetEnabled(GLenum capability, bool isEnabled) { (isEnabled ? glEnable : glDisable)(capability); }

// What is seen through is tested against depth but does not write it, so it hides nothing that is
// drawn later. Liquids are shown from both sides.
void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, IsSeenThrough(blend));
    SetEnabled(GL_CULL_FACE, blend != Blend::Liquid);
    glDepthMask(!IsSeenThrough(blend));
}

}  // namespace

SurfacePainter::SurfacePainter(const DataFiles& files, Uploads& uploads, const Samplers& samplers)
    : _uploads(uploads),
      _samplers(samplers),
      _scenery(files, "surface", "#define SCENERY\n"),
      _sceneryCutout(files, "surface", "#define SCENERY\n#define CUTOUT\n"),
      _loose(files, "surface"),
      _looseCutout(files, "surface", "#define CUTOUT\n"),
      _liquid(files, "surface", "#define LIQUID\n") {}

void SurfacePainter::SetScenery(std::span<const MeshFace> faces) {
    // `SendFaces` records its attributes in whichever layout is bound.
    glBindVertexArray(_sceneryLayout);
    _uploads.SendFaces(_sceneryVertices, faces);
}

void SurfacePainter::SetLightmap(const Texture& lightmap) {
    glActiveTexture(GL_TEXTURE0 + kLightmapUnit);
    _uploads.BindFullSize(lightmap);
    glBindSampler(kLightmapUnit, _samplers.smooth);
    // Textures are bound elsewhere without choosing a unit, so unit 0 must be active again. The
    // lightmap then stays bound through all draws.
    glActiveTexture(GL_TEXTURE0);
}

void SurfacePainter::Draw(std::span<const SurfaceDraw> draws, const Mat4& worldToClip,
                          const PostProcessProfile& profile) {
    glEnable(GL_DEPTH_TEST);
    // With equal depth passing, the later of two faces at the very same depth is the one that
    // shows.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const SurfaceDraw* last = nullptr;
    bool hasFlushed = false;
    for (const SurfaceDraw& draw : draws) {
        // A software driver paints nothing until it is flushed. The scenery comes first and is most of the picture:
        // its painting can go on while the loose meshes are being handed over.
        if (last && !last->instance && draw.instance && !std::exchange(hasFlushed, true)) glFlush();
        const ShaderProgram& program = ProgramFor(draw);
        const bool isNewProgram = !last || &program != &ProgramFor(*last);
        if (isNewProgram) {
            // Uniform values belong to a program, so a change of program sends them all again, and
            // also sets the blending and the instance anew below.
            program.Use();
            program.Set("worldToClip", worldToClip);
            program.Set("fogRange", Vec2(profile.fogStart, profile.fogEnd));
            program.Set("fogColor", ToVec3(profile.fogColor));
            program.Set("lightmap", kLightmapUnit);
            program.Set("lightRange", Lightmap::kRange);
        }
        if (isNewProgram || draw.blend != last->blend) {
            SetBlend(draw.blend);
            // One blend function serves every kind: where the shader puts out an alpha of 0, what
            // is behind stays whole and the colour is added to it.
            program.Set("covers", draw.blend == Blend::Additive ? 0.0f : 1.0f);
        }
        if (!last || draw.texture != last->texture) BindTexture(draw.texture);
        // Draws of scenery all have a null instance, so a row of them binds the layout once.
        if (isNewProgram || draw.instance != last->instance) BindInstance(program, draw.instance);
        Uploads::DrawFaces(draw.firstFace, draw.faceCount);
        last = &draw;
    }
    // Turns depth writing on again; without it, the clearing of the depth buffer in the next
    // `RetroPass::Begin` would have no effect.
    SetBlend(Blend::Opaque);
}

const ShaderProgram& SurfacePainter::ProgramFor(const SurfaceDraw& draw) const {
    if (draw.blend == Blend::Liquid) return _liquid;
    if (draw.blend == Blend::Cutout) return draw.instance ? _looseCutout : _sceneryCutout;
    return draw.instance ? _loose : _scenery;
}

void SurfacePainter::BindInstance(const ShaderProgram& program, const MeshInstance* instance) {
    if (!instance) {
        glFrontFace(GL_CW);
        glBindVertexArray(_sceneryLayout);
        return;
    }
    // A mirroring transform turns the order of the corners round: a scale of (-1, 1, 1) has a
    // determinant of -1, and its front faces run counterclockwise.
    glFrontFace(glm::determinant(glm::mat3(instance->meshToWorld)) < 0.0f ? GL_CCW : GL_CW);
    _uploads.Bind(*instance->mesh);
    program.Set("meshToWorld", instance->meshToWorld);
    program.Set("probe", instance->probe);
    program.Set("tint", instance->tint);
    program.Set("glowLevel", instance->glow);
    program.Set("liquidSurface", instance->liquidSurface);
}

void SurfacePainter::BindTexture(const Texture* texture) {
    _uploads.Bind(texture);
    // A painted texture is sent without smaller levels, and `coarse` would find it incomplete.
    glBindSampler(0, texture && texture->IsPainted() ? _samplers.smooth : _samplers.coarse);
}

// Drivers may put off part of their work on a shader until it is first drawn with, so one face
// goes through each of the five programs here. It replaces the scenery and the lightmap, so the
// real ones have to be set afterwards.
void SurfacePainter::WarmUp() {
    const Texture painted(Bitmap({4, 4}, Pixel(0)));
    Mesh mesh;
    mesh.AddRectangle(nullptr, Vec2(-0.1f), Vec2(0.1f), {}, {}, {}, 0.0f);
    SetScenery(mesh.Surfaces().front().faces);
    SetLightmap(painted);

    const MeshInstance instance{&mesh, Mat4(1.0f)};
    std::vector<SurfaceDraw> draws{{&instance, &painted, Blend::Transparent, 0, 1, 0.0f},
                                   {&instance, nullptr, Blend::Liquid, 0, 1, 0.0f}};
    for (const Blend blend : {Blend::Opaque, Blend::Cutout, Blend::Transparent}) {
        draws.push_back({nullptr, nullptr, blend, 0, 1, 0.0f});
        draws.push_back({&instance, nullptr, blend, 0, 1, 0.0f});
    }
    Draw(draws, Mat4(1.0f), PostProcessProfile());
}

}  // namespace quendrel
