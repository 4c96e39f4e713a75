#pragma once

#include "engine/core/Math.h"

namespace zen {

/// What a fighter is being asked to do in this frame. The computer's stays empty: its states ask the AI.
class Controller {
 public:
  virtual ~Controller() = default;

  virtual void UpdateInput() {}
  virtual void ResetInput();

  /// Of unit length, or zero.
  Vec2 Direction() const { return {moveX, moveY}; }
  bool IsSteering() const { return moveX != 0 || moveY != 0; }

  float moveX = 0;
  float moveY = 0;
  // `charge` and `blockHold` last as long as the button is held; the others for the frame of the press.
  bool attack = false;
  bool charge = false;
  bool blockPress = false;
  bool blockHold = false;
  bool ki = false;
  bool teleport = false;
  bool dash = false;
  bool jumpPress = false;
  bool jump = false;
  bool ultimate = false;
  bool assist_ultimate = false;
  bool screenTab = false;
};

/// Follows the pad and the buttons.
class PlayerInputManager final : public Controller {
 public:
  void UpdateInput() override;
  /// Whether this belongs to the fighter that the player's side has in the arena.
  bool IsFocus() const;
};

}  // namespace zen
