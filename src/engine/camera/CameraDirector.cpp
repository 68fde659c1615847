/*
 * Keeps a list of shots, newest last, and writes their mix to the camera's object. Each call of
 * Direct takes back what the previous one wrote, ages the shots, begins a new one if the choice
 * changed, drops the hidden ones, then mixes and shows. OnEnable puts in the first shot, because
 * Direct reads the last one without asking whether there is any.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/camera/CameraCrew.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

namespace quendrel {

void CameraDirector::Describe(Schema<CameraDirector>& schema) {
    schema.Field("defaultBlend", &CameraDirector::_defaultBlend);
    schema.Field("customBlends", &CameraDirector::_customBlends);
    schema.Needs<Camera>();
}

void CameraDirector::StartShake(const Shake& shake) {
    _shake = shake;
    _shakeElapsed = 0.0f;
}

void CameraDirector::OnCreate() { _camera = Get<Camera>(); }

void CameraDirector::OnEnable() {
    Use<CameraCrew>().director = this;
    _shots.clear();
    BeginShot(nullptr);
}

void CameraDirector::Direct(VirtualCamera* best) {
    GiveBack();
    for (Shot& shot : _shots) shot.elapsed += DeltaTime();

    if (best && best->priority <= kOwnPriority) best = nullptr;
    // A shot of a virtual camera that is gone can hold a null reference too, so the own view is
    // told by its flag and not by a null camera.
    if (best ? _shots.back().camera != best : !_shots.back().isOwnView) BeginShot(best);

    // A shot that has blended in hides all before it.
    for (std::size_t index = _shots.size() - 1; index > 0; --index) {
        // With a blend of 0 seconds 0 < 0 is false, so a cut becomes the front shot within the
        // same call. Every shot left behind the front has seconds above its elapsed time, which
        // keeps MixShots from dividing by zero.
        if (_shots[index].elapsed < _shots[index].blend.seconds) continue;
        _shots.erase(_shots.begin(), _shots.begin() + static_cast<std::ptrdiff_t>(index));
        break;
    }

    if (_shake && (_shakeElapsed += DeltaTime()) >= _shake->seconds) _shake.reset();
    if (!IsBlending() && _shots.back().isOwnView && !_shake) return;

    View view = MixShots();
    if (_shake) view.rotation *= FromEuler(_shake->AnglesAt(_shakeElapsed));
    Show(view);
}

void CameraDirector::BeginShot(VirtualCamera* camera) {
    Shot shot;
    shot.camera = camera;
    shot.isOwnView = !camera;
    shot.name = camera ? camera->Object().Name() : Object().Name();
    // The first shot after enabling has nothing to blend from and takes the default, which stays
    // without effect while it is in front.
    const CameraBlend* custom =
        _customBlends && !_shots.empty() ? _customBlends->Find(_shots.back().name, shot.name) : nullptr;
    shot.blend = custom ? *custom : _defaultBlend;
    _shots.push_back(std::move(shot));
}

CameraDirector::View CameraDirector::MixShots() {
    for (Shot& shot : _shots) {
        if (shot.isOwnView) shot.view = {Position(), Rotation(), _camera->fieldOfView};
        if (shot.camera) shot.view = {shot.camera->Position(), shot.camera->Rotation(), shot.camera->fieldOfView};
    }
    View mix = _shots.front().view;
    // Each share weighs a shot against the whole mix before it: two later shots at 0.5 each give
    // weights of 0.25, 0.25 and 0.5.
    for (const Shot& shot : std::span(_shots).subspan(1)) {
        const float share = Eased(shot.blend.ease, shot.elapsed / shot.blend.seconds);
        mix = {Lerp(mix.position, shot.view.position, share), Slerp(mix.rotation, shot.view.rotation, share),
               Lerp(mix.fieldOfView, shot.view.fieldOfView, share)};
    }
    return mix;
}

CameraDirector::View CameraDirector::LocalView() const {
    return {Object().LocalPosition(), Object().LocalRotation(), _camera->fieldOfView};
}

void CameraDirector::Show(const View& view) {
    _ownView = LocalView();
    Object().SetPosition(view.position);
    Object().SetRotation(view.rotation);
    _camera->fieldOfView = view.fieldOfView;
    // Read back instead of taken from the view, since GiveBack compares exactly and the way
    // through the parent's space may round.
    _shown = LocalView();
}

// Whatever differs from what the director left was written by the camera's owner, and is its own view from now on.
void CameraDirector::GiveBack() {
    if (!_shown) return;
    const View now = LocalView();
    // Position, rotation and field of view are judged apart: if the owner moved the camera but did
    // not turn it, the new position stays and only the rotation goes back.
    if (now.position == _shown->position) Object().SetLocalPosition(_ownView.position);
    if (now.rotation == _shown->rotation) Object().SetLocalRotation(_ownView.rotation);
    if (now.fieldOfView == _shown->fieldOfView) _camera->fieldOfView = _ownView.fieldOfView;
    _shown.reset();
}

}  // namespace quendrel
