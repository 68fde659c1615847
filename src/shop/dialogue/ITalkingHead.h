#pragma once

namespace quendrel {

/// A character whose talking state follows its subtitle lines.
class ITalkingHead {
public:
    virtual void StartTalking() = 0;
    virtual void StopTalking() = 0;

    /// The next line leaves the talking state as it is.
    virtual void DisableTalkingHeadOnce() = 0;

protected:
    ~ITalkingHead() = default;
};

}  // namespace quendrel
