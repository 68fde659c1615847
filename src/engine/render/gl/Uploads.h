#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlName.h"

namespace quendrel {

/// The driver's copies of textures and meshes: made when first drawn, and renewed when the original changes. Those
/// whose original is gone make way for the next new one.
class Uploads {
public:
    Uploads();

    /// To the active unit; null is plain white.
    void Bind(const Texture* texture);

    /// For the interface and the lightmap, which have no use for smaller levels.
    void BindFullSize(const Texture& texture);

    /// Its faces are numbered through its surfaces in order.
    void Bind(const Mesh& mesh);

    /// Makes the bound vertex array ready to draw up to so many faces, of four vertices each.
    void BindFaceIndices(std::size_t faces);
    static void DrawFaces(std::size_t first, std::size_t count);

    /// Sends faces to `buffer`, and makes the bound vertex array draw from it.
    void SendFaces(GLuint buffer, std::span<const MeshFace> faces);

private:
    struct TextureCopy {
        Ref<const Texture> original;
        GlTexture name;
    };

    struct MeshCopy {
        Ref<const Mesh> original;
        int version = -1;
        GlBuffer vertices;
        GlVertexArray layout;
    };

    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::unordered_map<const Texture*, TextureCopy> _fullSizeTextures;
    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    GlTexture _white;
    GlBuffer _indices;
    std::size_t _indexedFaces = 0;
};

}  // namespace quendrel
