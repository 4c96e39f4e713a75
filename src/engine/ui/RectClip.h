#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Outside this object's rectangle, nothing below it is drawn or can be pressed.
class RectClip : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("slant", slant); }

  /// As on `Image`.
  float slant = 0;
};

}  // namespace zen
