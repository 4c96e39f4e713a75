#pragma once

#include "battle/results/BattleExitPopup.h"

namespace zen {

class Button;

/// Stops time and the music, until the player resumes the fight or gives it up.
class PausePopup final : public BattleExitPopup {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  void Exit();

 private:
  void Resume();
  static void GiveUp();

  Ref<Button> ButtonResume;
  Ref<Button> ButtonExit;
  Ref<Button> ButtonHelp;
};

}  // namespace zen
