/*
 * Turns the pad and the buttons into one frame's requests, kept in plain fields for the fighter's
 * states to read.
 */
#include "fight/fighter/Controller.h"

#include "engine/input/Controls.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {

void Controller::ResetInput() {
  moveX = moveY = 0;
  attack = charge = blockPress = blockHold = ki = teleport = dash = screenTab = false;
}

bool PlayerInputManager::IsFocus() const {
  // There may be no current fighter. Otherwise the match is by address: only the manager held in
  // that fighter's inputCtr has the focus.
  const BaseCharacter* const current = BattleManager::I()->PlayerInfo.CurrentCharacter();
  return current && current->inputCtr.get() == this;
}

void PlayerInputManager::UpdateInput() {
  if (!IsFocus()) return ResetInput();

  // The pad gives a direction, never a speed.
  const Vec2 pad = Normalized({Controls::Axis(Controls::kHorizontal), Controls::Axis(Controls::kVertical)});
  // Both axes at full, (1, 1), give about (0.71, 0.71), so a diagonal is no faster; a half push of
  // (0.5, 0) gives (1, 0).
  moveX = pad.x;
  moveY = pad.y;

  dash = Controls::WasPressed("DASH");
  attack = Controls::WasPressed("ATK");
  ki = Controls::WasPressed("KI");
  teleport = Controls::WasPressed("TELEPORT");
  ultimate = Controls::WasPressed("ULTIMATE");
  assist_ultimate = Controls::WasPressed("ASSIST-ULTIMATE");
  blockPress = Controls::WasPressed("BLOCK");
  screenTab = Controls::WasPressed("SCREEN_TAB");
  blockHold = Controls::IsHeld("BLOCK");
  charge = Controls::IsHeld("CHARGE");
}

}  // namespace zen
