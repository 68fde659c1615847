/*
 * Declares a lid that each use sends to its other position, with one routine for each direction.
 * The interactable tag doubles as the sign that the lid is busy: it is off during a move, and the
 * query for an action answers with it.
 */
#pragma once

#include "engine/data/Asset.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

class AudioClip;
class Collider;

/// The toilet's lid, with one collider for each of its two positions.
class ToiletLid final : public Component, public IInteractable {
public:
    static void Describe(Schema<ToiletLid>& schema);

    // With _isLidOpened false this starts OpenLid, which sets the flag to true, so the next use
    // closes the lid.
    void Interact() override { StartRoutine(_isLidOpened ? CloseLid() : OpenLid()); }
    bool GetAnyInteractableAction() override { return _interactReceiver->GetInteractableTag(); }

private:
    void OnCreate() override;
    // Must run before the first use or query, as both reach the receiver without testing it.
    void OnStart() override { _interactReceiver = Get<InteractReceiver>(); }

    Routine OpenLid();
    Routine CloseLid();
    void BeginMove(bool isOpening);
    void EndMove(const std::string& hint, const LocalizedString& localizedHint);

    bool _isLidOpened = false;
    Ref<Collider> _openedCollider;
    Ref<Collider> _closedCollider;
    Asset<AudioClip> _openSound;
    Asset<AudioClip> _closeSound;
    float _openSoundVolume = 0.0f;
    float _openSoundPitch = 0.0f;
    float _closeSoundVolume = 0.0f;
    float _closeSoundPitch = 0.0f;
    bool _useLocalizedControlPromptString = false;
    std::string _openControlHintText = "Open Door";
    std::string _closeControlHintText = "Close Door";
    LocalizedString _localizedOpenControlHintText;
    LocalizedString _localizedCloseControlHintText;

    Ref<InteractReceiver> _interactReceiver;
};

}  // namespace quendrel
