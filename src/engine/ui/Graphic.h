#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Behaviour.h"

namespace zen {

/// Where and how the canvas wants one graphic drawn.
struct Surface {
  Painter& painter;
  Affine toWorld;
  Rect area;  // the object's rectangle, around its pivot
  bool grey = false;
};

/// Leans a rectangle to the right by `slant` times its height, about its middle.
inline Affine Slanted(const Affine& toWorld, const Rect& area, float slant) {
  return toWorld * Affine{{1, 0}, {slant, 1}, {-slant * area.Centre().y, 0}};
}

/// Something that the canvas draws in its object's rectangle: parents first, later siblings on top.
class Graphic : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields("color", color)("grey", grey)("raycastTarget", raycastTarget);
  }

  /// Must not change the game: a frame may be drawn twice, or not at all.
  virtual void Draw(const Surface& surface) const = 0;

  Color color;
  /// Drawn without its colours.
  bool grey = false;
  /// Catches presses, which then reach nothing beneath it.
  bool raycastTarget = false;
};

}  // namespace zen
