#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace zen {

/// A part of a large picture that is worth drawing.
struct Patch {
  Rect area;  // a fraction of the picture, with y up
  bool opaque = false;
};

/// Covers all that isn't clear. Scenery is mostly clear or solid, and blending is what software rendering
/// spends its time on.
std::vector<Patch> FindPatches(const Bitmap& bitmap);

}  // namespace zen
