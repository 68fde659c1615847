#include "engine/scene/Scene.h"

#include "engine/data/DataFiles.h"
#include "engine/scene/ObjectBuilder.h"

namespace quendrel {

Scene::Scene(Services& services) : _services(services), _root(std::make_unique<SceneObject>(services, "")) {
    _root->_isSceneRoot = true;
    _root->Wake();
}

Scene::~Scene() = default;

void Scene::LoadRequested() {
    if (!_requested) return;
    _name = *std::exchange(_requested, std::nullopt);
    Clear();
    Add(_services.Use<DataFiles>().Yaml("scenes/" + _name + ".yaml"));
}

void Scene::Add(const DataNode& objects) {
    ObjectBuilder(_services).BuildInto(*_root, objects);
    _root->Wake();
}

void Scene::Clear() {
    while (!_root->Children().empty()) {
        for (const auto& object : _root->Children()) object->Destroy();
        DestroyDoomed();
    }
}

void Scene::RunPendingStarts() {
    // Start steps may spawn more, which start in this same pass.
    for (std::size_t index = 0; index < _pendingStarts.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Component* component = _pendingStarts[index].Get();
        if (!component || !component->_isRunning || std::exchange(component->_isStarted, true)) continue;
        for (auto& stepping : _stepping) stepping.emplace_back(component);
        component->Run(&Component::OnStart);
    }
    _pendingStarts.clear();
}

void Scene::Run(Phase phase) {
    constexpr std::array kSteps{&Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate,
                                &Component::OnLateFrame};
    const auto index = static_cast<std::size_t>(phase);
    for (const Ref<Component>& component : _stepping[index]) {
        if (component && component->_isRunning) component->Run(kSteps[index]);
    }
    std::erase_if(_stepping[index], [phase](const auto& component) { return !component || component->Skips(phase); });
}

// Every callback runs before anything is freed, so what is destroyed together can still reach each other.
void Scene::DestroyDoomed() {
    for (std::size_t index = 0; index < _doomed.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Retire(*_doomed[index]);
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomed, {})) {
        if (!object) continue;
        Retire(*object);  // Once more, for whatever those callbacks hung on it.
        object->Release();
    }
}

void Scene::Retire(SceneObject& object) {
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(Search::InactiveToo)) {
        if (std::exchange(component->_isDestroyed, true) || !component->_isCreated) continue;
        component->FollowState();
        component->Run(&Component::OnDestroy);
    }
}

}  // namespace quendrel
