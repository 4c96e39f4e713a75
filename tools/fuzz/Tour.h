#pragma once

#include <string>
#include <vector>

namespace zen {

/// One part of the fuzzer's tour of the game: a driver script, played by a process of its own on a data
/// folder of its own, so that a part that sticks leaves the others to be played.
struct Leg {
  std::string name;
  /// On the save of a player past the tutorials, or else a first launch.
  bool veteran = true;
  /// One command a line.
  std::string script;
};

/// Together: the first launch and its tutorial, and a veteran's every mode to its result screens, the
/// story map, the bracket, pause and help, revive and a free trial, and the meta-game's screens. Each leg
/// ends with a little random play, which fails if no screen is open or no press leads on.
const std::vector<Leg>& Tour();

}  // namespace zen
