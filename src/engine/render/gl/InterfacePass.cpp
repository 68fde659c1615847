#include "engine/render/gl/InterfacePass.h"

namespace quendrel {
namespace {

using Corner = QuadBatch::Corner;

void SetClip(const std::optional<ScreenArea>& clip, Int2 displaySize) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Int2 min = glm::round(glm::clamp(clip->min, Vec2(0.0f), Vec2(displaySize)));
    const Int2 max = glm::round(glm::clamp(clip->max, Vec2(min), Vec2(displaySize)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, displaySize.y - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace

InterfacePass::InterfacePass(const DataFiles& files, Uploads& uploads, const Samplers& samplers)
    : _uploads(uploads),
      _samplers(samplers),
      _plain(files, "interface"),
      _textured(files, "interface", "#define TEXTURED\n") {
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
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _corners);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STREAM_DRAW);
    _uploads.BindFaceIndices(corners.size() / 4);
    glViewport(0, 0, displaySize.x, displaySize.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindSampler(0, _samplers.smooth);

    std::size_t first = 0;
    for (const QuadBatch::Run& run : batch.Runs()) {
        const ShaderProgram& program = run.texture ? _textured : _plain;
        program.Use();
        program.Set("displaySize", Vec2(displaySize));
        if (run.texture) _uploads.BindFullSize(*run.texture);
        SetClip(run.clip, displaySize);
        const auto count = static_cast<std::size_t>(run.count);
        Uploads::DrawFaces(std::exchange(first, first + count), count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace quendrel
