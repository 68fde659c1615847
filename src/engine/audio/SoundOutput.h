#pragma once

namespace quendrel {

/// Frames a second of the loopback output's mix.
inline constexpr int kLoopbackRate = 48'000;

/// Where the mix goes. The game runs the same with each of them.
enum class SoundOutput {
    Silent,    ///< Nothing is decoded or mixed.
    Device,    ///< The default sound device; without one, a warning and silence.
    Loopback,  ///< Mixed in step with the engine's clock, for `Audio::TakeMix`.
};

}  // namespace quendrel
