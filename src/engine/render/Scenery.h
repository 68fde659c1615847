#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Says that the models on and below its object stay where they are. They are drawn together, cast shadows, and
/// have their light worked out once.
class Scenery final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace quendrel
