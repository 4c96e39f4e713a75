#pragma once

#include <cstdint>

namespace zen {

/// How often this thread has called `new`. Only programs that link the driver count that.
std::int64_t AllocationCount();

}  // namespace zen
