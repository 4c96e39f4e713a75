#pragma once

#include "engine/core/Fields.h"

namespace zen {

class Graphic;

/// A way of drawing a picture on the canvas. The default is the plain one.
struct Material {
  bool grey = false;
  float opacity = 1;

  void Describe(Fields& fields) { fields("grey", grey)("opacity", opacity); }
  void ApplyTo(Graphic& graphic) const;
};

}  // namespace zen
