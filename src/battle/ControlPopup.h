#pragma once

#include "framework/popups/ClosablePopup.h"

namespace zen {

/// The controls help, for touch and for the keyboard. All that it says is in its template.
class ControlPopup final : public ClosablePopup {};

}  // namespace zen
