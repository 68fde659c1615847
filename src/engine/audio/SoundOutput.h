#pragma once

namespace quendrel {

/// Where the mix goes. The game runs the same with each of them.
enum class SoundOutput {
    Silent,    ///< Nothing is decoded or mixed.
    Device,    ///< The default sound device; without one, a warning and silence.
    Loopback,  ///< Mixed in step with the engine's clock, for `Audio::TakeMix`.
};

}  // namespace quendrel
