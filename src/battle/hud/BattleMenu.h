#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/hud/BattleSidePanel.h"
#include "framework/Action.h"
#include "framework/Singleton.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class ClipAnimator;
class HitCountEffect;

/// The HUD of a fight, and the banners that open and end it. P1 is the player, on the left.
class BattleMenu final : public SingletonMono<BattleMenu, BaseUIMenu> {
 public:
  using Characters = BattleInformation::Characters;

  void Describe(Fields& fields) override;
  void Validate(const Data& source, Reader& reader) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  // What each side of the fight binds to.
  void SetHPP1(float amount) { P1->SetHP(amount); }
  void SetHPP2(float amount) { P2->SetHP(amount); }
  void SetKIP1(float ki) { P1->SetKI(ki); }
  void SetKIP2(float ki) { P2->SetKI(ki); }
  void ChangeCharacterP1(const Characters& characters, int index) { P1->ChangeCharacter(characters, index); }
  void ChangeCharacterP2(const Characters& characters, int index) { P2->ChangeCharacter(characters, index); }
  void NotifyAssistP1(int id) { P1->NotifyAssist(id); }
  void NotifyAssistP2(int id) { P2->NotifyAssist(id); }
  bool IsAssistReadyP1() const { return P1->IsAssistReady(); }
  bool IsAssistReadyP2() const { return P2->IsAssistReady(); }

  /// `left` for a hit that the player landed.
  void OnHitCount(bool left);
  void Startx2DamageNotice();
  void UpdateNewNPC();

  /// The FIGHT banner. `callback` may be empty.
  Routine ReadyFX(Action callback);
  void ExcuteReadyFX(Action callback) { StartRoutine(ReadyFX(std::move(callback))); }
  /// The K.O. banner, and from there on to the result screen.
  void ActEndFight(bool isPlayerWin);
  void PlayLoseEffect() { StartRoutine(ActNPCWin_Part2()); }
  void ActReborn() { mFightEnded = false; }
  /// The fight's on-screen controls. They have no use from the K.O. on, and would be in the banners' way.
  static void ShowTouchControls(bool shown);

  /// Hidden whenever the fight must not be paused.
  Ref<Button> PauseButton;
  bool p1HpIsLow = false;
  bool p2HpIsLow = false;

 private:
  void OnPauseClicked();
  void ClearLowHealth() { p1HpIsLow = p2HpIsLow = mWarningRuns = false; }
  // The warnings of low health and of none left. Both are silent.
  Routine CRPlayBeepSound();
  static Routine CRPlayHeartBeatFlatLineSound();

  Routine ActPlayerWin();
  Routine ActNPCWin();
  Routine ActNPCWin_Part2();
  Routine ShowKnockOut();

  Ref<BattleSidePanel> P1;
  Ref<BattleSidePanel> P2;
  std::array<Ref<HitCountEffect>, 2> HitCounts;
  Ref<ClipAnimator> x2DamageNotice;
  /// Crackles over the health bars once the damage has grown.
  std::vector<Ref<Object>> HPThunder;
  Ref<ClipAnimator> VFX_Fight;
  Ref<ClipAnimator> VFX_KO;
  Ref<ClipAnimator> VFX_Win;
  Ref<ClipAnimator> VFX_Lose;
  Ref<Button> cheatAutoWinButton;

  bool mWarningRuns = false;
  bool mFightEnded = false;
};

class BattleMenuSingleton final : public SingletonMono<BattleMenuSingleton> {};

}  // namespace zen
