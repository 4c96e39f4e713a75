#pragma once

/// The player's three switches, each with the feedback that flipping it gives.
namespace zen::SettingActions {

void ToggleSound();
void ToggleMusic();
void ToggleVibration();

}  // namespace zen::SettingActions
