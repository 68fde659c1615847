#include "engine/render/Renderer.h"

namespace quendrel {

struct Renderer::Passes {};

Renderer::Renderer(Services& services) : _services(services) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {}

void Renderer::Finish() {}

Bitmap Renderer::Screenshot() { return {}; }

}  // namespace quendrel
