#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quendrel {

class LightmapSwapperLight;

struct LightSwitchArea {
    static void Describe(Schema<LightSwitchArea>& schema);

    std::string AreaId;
    std::vector<Ref<LightmapSwapperLight>> LightmapSwapperLights;
};

/// Passes a switch's state on to the light-map hooks of the first area of that name.
class LightSwitchManager final : public Component {
public:
    static void Describe(Schema<LightSwitchManager>& schema);

    void TurnOnLightsInArea(const std::string& areaId) { ChangeArea(areaId, 0); }
    void TurnOffLightsInArea(const std::string& areaId) { ChangeArea(areaId, 1); }

private:
    void ChangeArea(const std::string& areaId, int state) const;

    std::vector<LightSwitchArea> _lightSwitchAreas;
};

}  // namespace quendrel
