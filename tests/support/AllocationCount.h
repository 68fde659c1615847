#pragma once

#include <cstddef>

namespace quendrel {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

}  // namespace quendrel
