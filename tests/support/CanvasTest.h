#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

namespace zen {

/// A world with one canvas, on a screen of 1920 × 1080 so that pixels are canvas units.
class CanvasTest : public WorldTest {
 protected:
  static constexpr Vec2 kCentre{960, 540};

  CanvasTest();
  ~CanvasTest() override;

  /// Puts a template written in the test on the canvas.
  Object& Show(const std::string& yaml);
  /// Presses and releases before the next frame, and runs that.
  void Tap(Vec2 screenPoint);
  /// The last name in the path of each button that can be pressed.
  static std::vector<std::string> Pressable();

  Ref<Canvas> canvas;
};

}  // namespace zen
