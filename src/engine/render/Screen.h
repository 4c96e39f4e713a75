#pragma once

#include "engine/core/Math.h"

namespace zen {

/// What the game is shown on, in pixels. Screen points have their origin at the bottom left, with y up.
class Screen {
 public:
  static constexpr Vec2 kDefaultSize{1280, 720};
  static constexpr float kDefaultDpi = 96;

  static Vec2 Size() { return sSize; }
  static float Width() { return sSize.x; }
  static float Height() { return sSize.y; }
  static float Aspect() { return sSize.x / sSize.y; }
  static float Dpi() { return sDpi; }

  /// For whoever runs the frames.
  static void SetSize(Vec2 size) { sSize = glm::max(size, Vec2(1)); }
  static void SetDpi(float dpi) { sDpi = dpi; }

 private:
  static inline Vec2 sSize = kDefaultSize;
  static inline float sDpi = kDefaultDpi;
};

}  // namespace zen
