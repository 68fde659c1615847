/*
 * Sends a batch's corners to one buffer and draws them run by run, blended, into whichever
 * framebuffer is bound. The layout is recorded once, in the constructor, and each draw refills the
 * buffer behind it.
 */
#include "engine/render/gl/InterfacePass.h"

namespace quendrel {

InterfacePass::InterfacePass(const DataFiles& files, Uploads& uploads, const Samplers& samplers)
    : _uploads(uploads),
      _samplers(samplers),
      _plain(files, "interface"),
      _textured(files, "interface", "#define TEXTURED\n") {
    using Corner = QuadBatch::Corner;
    // `glVertexAttribPointer` records the buffer bound at that moment in the bound layout, so both
    // are bound first.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), BufferOffset(offsetof(Corner, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), BufferOffset(offsetof(Corner, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), BufferOffset(offsetof(Corner, color)));
    for (const GLuint location : {0U, 1U, 2U}) glEnableVertexAttribArray(location);
}

void InterfacePass::Draw(const QuadBatch& batch, Int2 displaySize) {
    const std::span corners = batch.Corners();
    if (corners.empty()) return;
    // The index buffer belongs to the vertex array's state, so this comes before
    // `BindFaceIndices`.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STREAM_DRAW);
    _uploads.BindFaceIndices(corners.size() / 4);
    glViewport(0, 0, displaySize.x, displaySize.y);
    glEnable(GL_BLEND);
    // Expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindSampler(0, _samplers.smooth);

    std::size_t first = 0;
    // The runs lie end to end in the buffer: counts of 3 and 2 start at faces 0 and 3.
    for (const QuadBatch::Run& run : batch.Runs()) {
        const ShaderProgram& program = run.texture ? _textured : _plain;
        program.Use();
        program.Set("displaySize", Vec2(displaySize));
        if (run.texture) _uploads.BindFullSize(*run.texture);
        Uploads::DrawFaces(first, run.count);
        first += run.count;
    }
    glDisable(GL_BLEND);
}

}  // namespace quendrel
