/*
 * Builds the facilities in the order they depend on each other and drives them through a frame.
 * `Step` feeds the time to the clock, then takes input, fixed physics steps, per-frame code,
 * animation, cameras, sound and drawing in turn. Objects are started and destroyed, and scenes
 * swapped, at set points between these phases.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/camera/CameraCrew.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Tweens.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/Registry.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/IPressListener.h"
#include "engine/physics/Physics.h"
#include "engine/publisher/Publisher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/CopyBudget.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Ui.h"

namespace quendrel {

// Several constructors take a facility added above them, such as `Clock` or `DataFiles`, so a line
// cannot move above what it uses.
Engine::Engine(const Registry& registry, const EngineOptions& options) {
    _services.Add<Application>();
    _services.Add<Registry>(registry);
    _services.Add<Random>(options.seed);
    _services.Add<Preferences>(options.preferencesFile);
    const Clock& clock = _services.Add<Clock>();
    _services.Add<Routines>(clock);
    _services.Add<Tweens>(clock);
    _services.Add<CopyBudget>(clock);
    _services.Add<Input>();
    auto& files = _services.Add<DataFiles>(options.dataFolders);
    _services.Add<Layers>(files.Yaml("layers.yaml"));
    _services.Add<Physics>(clock, Use<Layers>());
    _services.Add<CameraCrew>();
    _services.Add<Localization>(files, options.language);
    _services.Add<Display>(options.display);
    _services.Add<Stage>();
    _services.Add<Renderer>(_services);
    _services.Add<GlyphAtlas>(_services.Add<Font>());
    _services.Add<Ui>(_services);
    _services.Add<Publisher>();
    _services.Add<Audio>(options.sound);
    _services.Add<Dialogue>();

    // Last, so that they go first: objects and assets hold things that belong to the other facilities.
    _services.Add<AssetLibrary>(_services);
    _services.Add<Scene>(_services);
}

// Emptied while the other facilities still stand, as members are destroyed only after this body.
Engine::~Engine() { Use<Scene>().Clear(); }

void Engine::LoadScene(const std::string& name) {
    Use<Scene>().RequestLoad(name);
    Use<Scene>().LoadRequested();
}

void Engine::Step(float seconds) {
    auto& clock = Use<Clock>();
    auto& scene = Use<Scene>();
    auto& physics = Use<Physics>();
    clock.BeginFrame(seconds);

    Use<Input>().BeginFrame();
    Use<Ui>().Step();
    Use<Input>().UpdateActions();
    Use<Display>().FollowWindow();

    // Objects of a scene loaded at the end of the last frame get their start here, before their
    // first phase.
    scene.RunPendingStarts();
    ReportPresses(_services);
    while (clock.NextFixedStep()) {
        physics.BeginStep();
        scene.Run(Phase::FixedStep);
        physics.Step();
    }
    physics.Interpolate();
    scene.Run(Phase::Frame);
    Use<Routines>().Step();
    Use<Tweens>().Step();
    scene.RunPendingStarts();  // What this frame has spawned is never drawn before its start step.
    // Comes after routines and tweens. Late code such as `HeadTracker` then works from the
    // animated pose.
    scene.Run(Phase::Animate);
    scene.Run(Phase::LateFrame);
    Use<CameraCrew>().Step();
    // Held back until the phases have run, yet before drawing, so that a doomed object is not
    // drawn.
    scene.DestroyDoomed();
    Use<Audio>().Step(clock.UnscaledDelta());
    if (Use<Renderer>().drawsEveryStep) Use<Renderer>().Draw();
    // After drawing, so a scene requested during this frame first shows in the next, once its
    // starts have run.
    scene.LoadRequested();
}

}  // namespace quendrel
