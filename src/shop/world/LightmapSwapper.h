#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/physics/IPressListener.h"
#include "engine/scene/Component.h"

// The data and the hooks for swapping baked light. Nothing is swapped: the renderer follows its lights by itself.
namespace quendrel {

class Model;
class Texture;

/// Second-order spherical harmonics: nine coefficients for each colour channel.
using LightProbe = std::vector<Vec3>;

/// The baked light of one state.
class LightmapSwapperData final : public DataAsset {
public:
    static void Describe(Schema<LightmapSwapperData>& schema);

    std::vector<Asset<Texture>> l_Light{nullptr};
    std::vector<Asset<Texture>> l_Dir{nullptr};
    std::vector<LightProbe> lightProbesData;
};

class LightmapSwapperManager final : public Component {
public:
    static void Describe(Schema<LightmapSwapperManager>& schema);

    void SetupLightmaps() {}
    void AssignLightProbesSegment(const std::vector<int>& /*TargetProbes*/, int /*TargetState*/) {}
    void SwapAllProbes(int TargetState);

    std::vector<Asset<LightmapSwapperData>> lightStates;
    int maxStatesCount = 0;  ///< The highest state's number.
    std::vector<LightProbe> probes_Current;
    std::vector<Asset<Texture>> l_light;
    std::vector<Asset<Texture>> l_dir;
};

class LightmapSwapperLight final : public Component, public IPressListener {
public:
    static void Describe(Schema<LightmapSwapperLight>& schema);

    /// 0 is on, and 1 is off.
    void ChangeLightState(int /*Value*/) {}
    void ToggleLights();
    void OnPointerPressed() override;

    int currentLightState = 0;
    std::vector<int> linkedLightProbes;

private:
    void OnStart() override;

    bool _debug = false;

    Ref<Model> rend;
    Ref<LightmapSwapperManager> manager;
};

}  // namespace quendrel
