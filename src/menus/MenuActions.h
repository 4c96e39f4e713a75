#pragma once

#include <string_view>

#include "audio/AudioManager.h"
#include "framework/Action.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;

/// Makes the button play that sound and then act, for as long as it exists.
void BindButton(Button& button, MenuSoundIndex sound, Action action);
/// Opens the next screen, and then closes this one.
void MoveOn(BaseUIMenu& from, std::string_view to);

/// Tells the top bar that a reward came from this button.
void TellTopBarOf(const Button& source);

}  // namespace zen
