/*
 * Cleans a stain with the mop in hand and completes the floor task once no stain is left.
 * TryCleanDirt turns the view, holds the player and starts the mop; the mop's callback,
 * OnDoneInteract, undoes the hold and marks the stain.
 */
#include "shop/world/InteractableDirt.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "player/camera/CameraLook.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/Mop.h"

namespace quendrel {
namespace {

constexpr float kLookSmoothSpeed = 0.1f;

}  // namespace

void InteractableDirt::Describe(Schema<InteractableDirt>& schema) {
    schema.Field("_collider", &InteractableDirt::_collider).Required();
    schema.Field("_decalProjector", &InteractableDirt::_decalProjector).Required();
    schema.Field("_mopFloorTask", &InteractableDirt::_mopFloorTask).Required();
}

bool InteractableDirt::GetAnyInteractableAction() { return static_cast<bool>(Mop::InHand()); }

void InteractableDirt::TryCleanDirt() {
    const Ref<Mop> mop = Mop::InHand();
    if (!mop) return;
    Player::Instance->GetCameraLook()->SetLookAtTarget(Object(), kLookSmoothSpeed);
    // Busy lasts until OnDoneInteract sets Normal again, so the callback must run for the player
    // to move freely.
    Player::Instance->GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Busy);
    mop->InteractFire([dirt = Ref(this)] { dirt->OnDoneInteract(); });
}

void InteractableDirt::OnDoneInteract() {
    Player::Instance->GetCameraLook()->EnableCameraControl();
    Player::Instance->GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Normal);
    // Set before the check below, which counts this stain too; otherwise the last one would never
    // complete the task.
    isCeaned = true;
    _collider->SetEnabled(false);
    _decalProjector->SetEnabled(false);
    CheckAllDirtsState();
}

void InteractableDirt::CheckAllDirtsState() const {
    // With three stains, the first two cleanings find an uncleaned one and stop here; the third
    // completes the task.
    if (std::ranges::all_of(AllDirts, &InteractableDirt::isCeaned)) OnAllDirtCleaned();
}

void InteractableDirt::OnAllDirtCleaned() const { TaskManager::Instance->CompleteTask(_mopFloorTask); }

}  // namespace quendrel
