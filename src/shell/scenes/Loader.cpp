/*
 * Both overloads record a target and request the loading scene; the callback later requests the
 * recorded target by its enumerator's name.
 */
#include "shell/scenes/Loader.h"

#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

void Request(Services& services, Loader::Scenes scene) {
    services.Use<Scene>().RequestLoad(std::string(EnumName(scene)));
}

}  // namespace

void Loader::Load(Services& services, Scenes target) {
    OnLoadScene.Raise();
    // The thank-you flag stays as it was: this overload does not touch it.
    targetScene = target;
    Request(services, Scenes::LoadingScene);
}

void Loader::Load(Services& services, Scenes target, bool showThankYouNote) {
    targetScene = target;
    shouldShowThankYouNote = showThankYouNote;
    Request(services, Scenes::LoadingScene);
}

void Loader::LoaderCallback(Services& services) { Request(services, targetScene); }

}  // namespace quendrel
