#pragma once

#include <span>

#include "engine/render/PostProcessProfile.h"
#include "engine/render/gl/Samplers.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Uploads.h"

namespace quendrel {

/// A loose mesh as it is to be seen in this frame.
struct MeshInstance {
    const Mesh* mesh;
    Mat4 meshToWorld;
    Mat4 probe{0.0f};
    Vec4 tint{1.0f};
    float glow = 1.0f;
    Vec4 liquidSurface{0.0f};  ///< The plane above which a liquid is cut off.
};

inline bool IsSeenThrough(Blend blend) { return blend >= Blend::Transparent; }

/// One call's worth of faces.
struct SurfaceDraw {
    bool LooksLike(const SurfaceDraw& other) const { return texture == other.texture && blend == other.blend; }

    const MeshInstance* instance;  ///< Null for faces of the scenery.
    const Texture* texture;
    Blend blend;
    std::size_t firstFace;
    std::size_t faceCount;
    float distance;  ///< From the camera.
};

/// Draws faces in the world, changing as little of the driver's state as it can between them.
class SurfacePainter {
public:
    SurfacePainter(const DataFiles& files, Uploads& uploads, const Samplers& samplers);

    void SetScenery(std::span<const MeshFace> faces);

    /// For the scenery, until the next is set.
    void SetLightmap(const Texture& lightmap);

    void Draw(std::span<const SurfaceDraw> draws, const Mat4& worldToClip, const PostProcessProfile& profile);

    /// Draws something in every way that it can.
    void WarmUp();

private:
    const ShaderProgram& ProgramFor(const SurfaceDraw& draw) const;
    void BindInstance(const ShaderProgram& program, const MeshInstance* instance);
    void BindTexture(const Texture* texture);

    Uploads& _uploads;
    const Samplers& _samplers;
    ShaderProgram _scenery;
    ShaderProgram _sceneryCutout;
    ShaderProgram _loose;
    ShaderProgram _looseCutout;
    ShaderProgram _liquid;
    GlBuffer _sceneryVertices;
    GlVertexArray _sceneryLayout;
};

}  // namespace quendrel
