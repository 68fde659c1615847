#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// A marker that scenes may carry. It does nothing.
class RisaChangeState final : public Component {};

}  // namespace quendrel
