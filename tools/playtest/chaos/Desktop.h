#pragma once

#include "engine/core/Math.h"

namespace quendrel {

/// Resizes this program's window as a player dragging its frame would: the game learns of it from the window's
/// events alone. Needs an X display; answers false when it could not be done.
bool DragWindowFrame(Int2 size);

}  // namespace quendrel
