#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Marks an object as one of a placer's spots.
class ItemPlacerSlot final : public Component {};

}  // namespace quendrel
