#pragma once

#include "engine/anim/Outfit.h"

namespace zen {

/// Draws the arcs that the animation's fast strokes have left in the air by `time`. They are worked out from
/// the keys, and so are just as round at any frame rate.
void DrawSmears(Painter& painter, const Affine& toWorld, const Skeleton& skeleton, const Outfit& outfit,
                const Animation& animation, float time, Color core, Color glow);

}  // namespace zen
