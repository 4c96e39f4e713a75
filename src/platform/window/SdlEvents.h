#pragma once

#include <SDL_events.h>

#include "engine/core/Math.h"

namespace zen {

/// Passes one event on to the input or the world. `windowSize` is in the points that the mouse moves by.
void HandleSdlEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace zen
