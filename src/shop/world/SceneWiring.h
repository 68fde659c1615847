#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

// Small components that exist only to be wired together by the scene's data.
namespace quendrel {

class EnableDisable final : public Component {
public:
    static void Describe(Schema<EnableDisable>& schema);

    void Enable() { _sceneObjectToEnableDisable->SetActive(true); }
    void Disable() { _sceneObjectToEnableDisable->SetActive(false); }

private:
    Ref<SceneObject> _sceneObjectToEnableDisable;
};

/// Shows some objects only if the body beside it is kinematic at its start step. It follows no later change.
class EnableIfIsKinematic final : public Component {
public:
    static void Describe(Schema<EnableIfIsKinematic>& schema);

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> _sceneObjectsToSet;
    bool _checkOnStart = true;
};

class EventInvoker final : public Component {
public:
    static void Describe(Schema<EventInvoker>& schema);

    void InvokeEvents() { EventList.Invoke(); }

    quendrel::EventList EventList;
};

/// Marks the top of a thing that is made of many objects.
class SelectionBase final : public Component {};

}  // namespace quendrel
