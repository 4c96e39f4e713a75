#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fuzz/Damage.h"

namespace zen {

/// A line of a file, deleted on its own.
struct LineHarm {
  /// From 1, as the game's errors count them.
  std::size_t line = 0;
  Harm harm;
};

/// The line-by-line sweep: one harm for each line of a YAML file that says something, in order; blank
/// lines and comments are left, since deleting them changes nothing.
std::vector<LineHarm> LineHarms(const std::string& text);

}  // namespace zen
