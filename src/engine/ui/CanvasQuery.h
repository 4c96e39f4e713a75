#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What a player would find on the screen now, for tools and tests.
namespace zen::CanvasQuery {

struct Widget {
  std::string path;
  /// Its visible labels, joined by spaces.
  std::string text;
  /// In screen pixels, from the bottom left.
  Vec2 centre{};
};

/// Every working button that a press at its centre would reach, in drawing order.
std::vector<Widget> Widgets();
/// Every label that isn't empty, hidden, faded out or scrolled away; without tags, in drawing order.
std::vector<std::string> Texts();

}  // namespace zen::CanvasQuery
