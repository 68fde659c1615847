#pragma once

#include <cstddef>
#include <cstdint>

namespace quendrel {

class Clock;
class SceneObject;

/// Limits what one frame may copy, which stops a template whose copies make further copies as they come to life.
class CopyBudget {
public:
    explicit CopyBudget(const Clock& clock) : _clock(clock) {}

    /// Throws a `DataError` when this frame has had its share.
    void Spend(const SceneObject& original);

private:
    const Clock& _clock;
    std::uint64_t _frame = 0;
    std::size_t _copies = 0;
    std::size_t _objects = 0;
};

}  // namespace quendrel
