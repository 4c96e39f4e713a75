#pragma once

#include "framework/popups/ClosablePopup.h"

namespace zen {

/// Says that a map of the story can't be played yet. All that it says is in its template.
class LevelLockedPopup final : public ClosablePopup {};

}  // namespace zen
