/*
 * Keeps a shared list of stains, so that each can tell whether it was the last. A stain joins on
 * creation and leaves on destruction, and its cleaned flag decides the outcome.
 */
#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "player/interaction/IInteractable.h"

namespace quendrel {

class Collider;
class Decal;
class TaskSO;

/// A stain on the floor. Mopping the last one completes the task.
class InteractableDirt final : public Component, public IInteractable {
public:
    /// Those that have been active.
    static inline std::vector<Ref<InteractableDirt>> AllDirts;

    static void Describe(Schema<InteractableDirt>& schema);
    // The list is static and outlives any one stain, so it has to be emptied explicitly for a
    // fresh start.
    static void ResetStaticData() { AllDirts.clear(); }

    void Interact() override { TryCleanDirt(); }
    bool GetAnyInteractableAction() override;

    void TryCleanDirt();
    void OnDoneInteract();
    void CheckAllDirtsState() const;
    void OnAllDirtCleaned() const;
    bool GetIsCleaned() const { return isCeaned; }

    bool isCeaned = false;

private:
    void OnCreate() override { AllDirts.emplace_back(this); }
    // Leaving the list keeps a destroyed stain from being counted in the next check.
    void OnDestroy() override { std::erase(AllDirts, this); }

    Ref<Collider> _collider;
    Ref<Decal> _decalProjector;
    Asset<TaskSO> _mopFloorTask;
};

}  // namespace quendrel
