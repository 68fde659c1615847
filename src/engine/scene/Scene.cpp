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
        component->_startOrder = _startCount++;
        for (std::size_t phase = 0; phase < _stepping.size(); ++phase) List(*component, phase);
        component->Run(&Component::OnStart);
    }
    _pendingStarts.clear();
}

// One pass both runs the list and leaves out what is gone, switched off or without the step: nothing is added to the
// list while it runs, since what starts or runs again is listed between two phases.
void Scene::Run(Phase phase) {
    constexpr std::array kSteps{&Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate,
                                &Component::OnLateFrame};
    ListResumed();
    const auto index = static_cast<std::size_t>(phase);
    std::vector<Stepping>& list = _stepping[index];
    std::size_t kept = 0;
    for (std::size_t place = 0; place < list.size(); ++place) {
        const Ref<Component>& listed = list[place].component;
        if (listed && listed->_isRunning) listed->Run(kSteps[index]);
        Component* component = listed.Get();  // The step may have destroyed or switched off its own component.
        if (!component) continue;
        if (!component->_isRunning || component->Skips(phase)) {
            component->_listedPhases &= ~(1U << index);
        } else if (kept++ != place) {
            list[kept - 1] = list[place];
        }
    }
    list.resize(kept);
}

void Scene::ListResumed() {
    for (const Ref<Component>& resumed : std::exchange(_resumed, {})) {
        Component* component = resumed.Get();
        if (!component || !component->_isRunning) continue;
        for (std::size_t phase = 0; phase < _stepping.size(); ++phase) List(*component, phase);
    }
}

void Scene::List(Component& component, std::size_t phase) {
    const unsigned bit = 1U << phase;
    if ((component._listedPhases & bit) != 0 || component.Skips(static_cast<Phase>(phase))) return;
    component._listedPhases |= bit;
    std::vector<Stepping>& list = _stepping[phase];
    const auto place = std::ranges::upper_bound(list, component._startOrder, {}, &Stepping::startOrder);
    list.insert(place, {component, component._startOrder});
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
