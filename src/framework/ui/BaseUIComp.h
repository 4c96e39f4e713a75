#pragma once

#include "engine/scene/Behaviour.h"

namespace zen::Quillon::UI {

/// Base of the screens, and of the items, bars and overlays on them.
class BaseUIComp : public Behaviour {};

}  // namespace zen::Quillon::UI

namespace zen {
using Quillon::UI::BaseUIComp;
}
