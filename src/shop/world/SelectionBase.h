#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Marks the top of a thing that is made of many objects.
class SelectionBase final : public Component {};

}  // namespace quendrel
