#include "engine/render/Renderer.h"

#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/data/DataFiles.h"
#include "engine/render/GameWindow.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/gl/InterfacePass.h"
#include "engine/render/gl/RetroPass.h"
#include "engine/render/gl/WorldPass.h"
#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

/// A software renderer takes and frees megabytes for every frame. If they go back to the system in between,
/// faulting them in again makes the odd frame several times as long.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}

/// What one scene leaves behind is free, but scattered through the heap, where it would count against us for good.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

struct Renderer::Passes {
    explicit Passes(const DataFiles& files)
        : world(files, uploads, samplers), retro(files, samplers), interface(files, uploads, samplers) {}

    /// A software renderer compiles a shader when it first draws with it: better now than in mid-game.
    void WarmUp(Int2 displaySize) {
        retro.Begin(displaySize, plainProfile);
        world.WarmUp();
        retro.End(plainProfile, 0.0f, 0.0);
        const Texture powerOfTwo(Bitmap({4, 4}, Pixel(0)));
        const Texture otherSize(Bitmap({3, 3}, Pixel(0)));
        for (const Texture* texture : std::array<const Texture*, 3>{nullptr, &powerOfTwo, &otherSize}) {
            quads.Add({{0, 0}, {1, 1}}, {}, texture);
        }
        interface.Draw(quads, displaySize);
    }

    const PostProcessProfile plainProfile{};
    Samplers samplers;
    Uploads uploads;
    WorldPass world;
    RetroPass retro;
    InterfacePass interface;
    QuadBatch quads;
    std::string sceneName;  ///< Of the last frame.
};

Renderer::Renderer(Services& services) : _services(services) {
    const Display& display = services.Use<Display>();
    if (!display.Window()) return;
    KeepFreedMemory();
    _passes = std::make_unique<Passes>(services.Use<DataFiles>());
    _passes->WarmUp(display.Size());
    glReleaseShaderCompiler();
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    if (!_passes) return;
    Compose();
    _services.Use<Display>().Window()->Present();
    if (const std::string& scene = _services.Use<Scene>().Name(); scene != _passes->sceneName) {
        _passes->sceneName = scene;
        ReturnFreedMemory();
    }
}

void Renderer::Finish() {
    if (_passes) glFinish();
}

Bitmap Renderer::Screenshot() {
    if (!_passes) return {};
    Compose();
    Bitmap picture(_services.Use<Display>().Size(), Pixel(0));
    const Int2 size = picture.size;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, size.y - 1 - y));
    }
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Renderer::Compose() {
    const Stage& stage = _services.Use<Stage>();
    const Int2 size = _services.Use<Display>().Size();
    const PostProcessVolume* volume = stage.volumes.empty() ? nullptr : stage.volumes.back();
    const PostProcessProfile& profile = volume && volume->profile ? *volume->profile : _passes->plainProfile;

    _passes->retro.Begin(size, profile);
    if (const Ref<Camera> camera = Camera::Main(_services)) _passes->world.Draw(stage, *camera, profile);
    _passes->retro.End(profile, volume ? volume->barWeight : 0.0f, _services.Use<Clock>().UnscaledNow());

    // Only now, while the driver is busy with the world.
    _passes->quads.Clear();
    OnDrawInterface.Raise(_passes->quads);
    _passes->interface.Draw(_passes->quads, size);
}

}  // namespace quendrel
