#pragma once

#include <functional>

namespace zen {

/// A callback. Wherever the game takes one, it may be empty.
using Action = std::function<void()>;

/// Takes a copy, so the action may overwrite the variable that it came from.
inline void RunIfSet(Action action) {
  if (action) action();
}

}  // namespace zen
