/*
 * Keeps the driver's copies of textures and meshes, found by the address of the original and made
 * when it is first bound. Textures from files are sent once with all smaller levels; painted ones
 * at full size only, and afterwards just the rows that changed. Faces have four corners each, so
 * one index buffer, which grows as needed, serves every vertex buffer.
 */
#include "engine/render/gl/Uploads.h"

#include <bit>

namespace quendrel {
namespace {

constexpr std::array<GLuint, 6> kFaceTriangles{0, 1, 2, 0, 2, 3};

// With smaller levels like any file's, so that a software renderer needs no second version of each shader.
constexpr Int2 kWhiteSize{4, 4};

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // All but floats are normalized: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(MeshVertex), BufferOffset(offset));
}

void SendBitmap(const Bitmap& bitmap, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

// Halving here is several times quicker than asking a software renderer to.
void SendWithSmallerLevels(const Bitmap& bitmap, int level = 0) {
    SendBitmap(bitmap, level);
    // Ends at a single pixel, as sampling with smaller levels needs the whole chain: 4 by 4 is
    // followed by 2 by 2 and 1 by 1, as levels 1 and 2.
    if (bitmap.pixels.size() > 1) SendWithSmallerLevels(bitmap.Halved(), level + 1);
}

/// Also answers whether it is new, and so has yet to be filled.
template <class Original, class Copy>
std::pair<Copy&, bool> CopyOf(const Original& original, std::unordered_map<const Original*, Copy>& copies) {
    const auto found = copies.find(&original);
    // An entry whose `original` tests false does not count, even at the same address. It is swept
    // out below with all others like it, and a new copy takes its place.
    if (found != copies.end() && found->second.original) return {found->second, false};

    std::erase_if(copies, [](const auto& entry) { return !entry.second.original; });
    Copy& copy = copies[&original];
    copy.original = original;
    return {copy, true};
}

}  // namespace

Uploads::Uploads() {
    glBindTexture(GL_TEXTURE_2D, _white);
    SendWithSmallerLevels(Bitmap(kWhiteSize, Pixel(255)));
}

void Uploads::Bind(const Texture* texture) {
    if (!texture) return glBindTexture(GL_TEXTURE_2D, _white);
    if (texture->IsPainted()) return BindFullSize(*texture);
    const auto [copy, isNew] = CopyOf(*texture, _textures);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) SendWithSmallerLevels(texture->Pixels());
}

void Uploads::BindFullSize(const Texture& texture) {
    const auto [copy, isNew] = CopyOf(texture, _fullSizeTextures);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const Bitmap& bitmap = texture.Pixels();
    // Taken even for a new copy: that is sent whole, and rows left marked would be sent again next
    // time.
    const auto [top, bottom] = texture.TakeFreshRows();
    if (isNew) {
        SendBitmap(bitmap);
    } else if (top < bottom) {
        // Whole rows are sent: painting at y 5 and 7 gives 5 up to 8, which is three rows. With
        // nothing painted, `top` is the largest integer and the test fails.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.size.x, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                        &bitmap.At(0, top));
    }
}

void Uploads::Bind(const Mesh& mesh) {
    MeshCopy& copy = CopyOf(mesh, _meshes).first;
    // Bound before `SendFaces`, which records attributes and the index buffer in it.
    glBindVertexArray(copy.layout);
    // Stores the mesh's version and compares the one before. A new copy is filled through the same
    // test, so it has to start with a version that the mesh does not have.
    if (std::exchange(copy.version, mesh.Version()) == mesh.Version()) return;
    std::vector<MeshFace> faces;
    // The surfaces are laid end to end, so the first face of one is the number of faces in those
    // before it.
    for (const MeshSurface& surface : mesh.Surfaces()) {
        faces.insert(faces.end(), surface.faces.begin(), surface.faces.end());
    }
    SendFaces(copy.vertices, faces);
}

void Uploads::SendFaces(GLuint buffer, std::span<const MeshFace> faces) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(faces.size_bytes()), faces.data(), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, offsetof(MeshVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    SetAttribute(4, 1, GL_FLOAT, offsetof(MeshVertex, glow));
    SetAttribute(5, 2, GL_FLOAT, offsetof(MeshVertex, lightmapUv));
    BindFaceIndices(faces.size());
}

void Uploads::BindFaceIndices(std::size_t faces) {
    // Bound even if nothing is sent, because each vertex array remembers its own index buffer.
    // Growing refills the same buffer, so layouts that already refer to it stay valid.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    if (faces <= _indexedFaces) return;
    // Rounded up to a power of two, so that slow growth seldom sends it again: 5 faces make room
    // for 8.
    _indexedFaces = std::bit_ceil(faces);
    std::vector<GLuint> indices;
    indices.reserve(_indexedFaces * kFaceTriangles.size());
    for (GLuint face = 0; face < _indexedFaces; ++face) {
        // Face 2 becomes 8, 9, 10 and 8, 10, 11.
        for (const GLuint corner : kFaceTriangles) indices.push_back(face * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

// Counts in faces, from the start of the bound vertex buffer. Each face takes six indices of 4
// bytes, so face 10 begins at byte 240.
void Uploads::DrawFaces(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kFaceTriangles.size()), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(kFaceTriangles)));
}

}  // namespace quendrel
