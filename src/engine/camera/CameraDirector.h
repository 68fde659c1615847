#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/camera/BlendSettings.h"
#include "engine/camera/Shake.h"
#include "engine/camera/VirtualCamera.h"

namespace quendrel {

class Camera;

/// Stands beside the main `Camera`, and after the late steps moves it to the virtual camera of the highest priority.
/// While none outranks the camera's own view, it leaves the camera alone.
class CameraDirector final : public Component {
public:
    static constexpr int kOwnPriority = 10;  ///< Of the camera's own view.

    static void Describe(Schema<CameraDirector>& schema);

    /// From the end of the frame in which the priorities changed, for one frame at least, unless it is a cut.
    bool IsBlending() const { return _shots.size() > 1; }

    /// Empty to return to the default blend. A blend under way is not affected.
    void SetCustomBlends(Asset<BlendSettings> blends) { _customBlends = blends; }
    Asset<BlendSettings> CustomBlends() const { return _customBlends; }

    void StartShake(const Shake& shake);

private:
    friend class CameraCrew;

    struct View {
        Vec3 position{0.0f};
        Quat rotation = kNoRotation;
        float fieldOfView = 0.0f;
    };

    /// One camera's turn. Each blends in over all those before it, which go on moving beneath.
    struct Shot {
        Ref<VirtualCamera> camera;
        bool isOwnView = true;
        std::string name;
        View view;  ///< As last seen, which outlasts the camera.
        CameraBlend blend;
        float elapsed = 0.0f;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { GiveBack(); }

    void Direct(VirtualCamera* best);
    void BeginShot(VirtualCamera* camera);
    View MixShots();
    View LocalView() const;
    void Show(const View& view);
    void GiveBack();

    CameraBlend _defaultBlend;
    Asset<BlendSettings> _customBlends;

    Ref<Camera> _camera;
    std::vector<Shot> _shots;
    View _ownView;               ///< In the parent's space.
    std::optional<View> _shown;  ///< What the director left on the camera, in the same space.
    std::optional<Shake> _shake;
    float _shakeElapsed = 0.0f;
};

}  // namespace quendrel
