/*
 * Runs the overlay of a fight: the two sides, the hit counters, the damage notice and the banners.
 * OnEnable and Init clear what an earlier fight left behind. ActEndFight tidies the screen and
 * starts the routine for the winner's side. Both routines go through ShowKnockOut, add a result
 * banner where one is due, and end by opening a popup. Raise starts each banner and returns its
 * clip's length, from which the waits are reckoned.
 */
#include "battle/hud/BattleMenu.h"

#include "audio/AudioManager.h"
#include "audio/BGMusic.h"
#include "battle/hud/HitCountEffect.h"
#include "battle/results/LosePopup.h"
#include "battle/results/WinPopup.h"
#include "battle/results/WinStoryPopup.h"
#include "battle/tutorial/TutorialManager.h"
#include "boot/GameManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "fight/BattleManager.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"

namespace zen {
namespace {

// Stays in force until ShowKnockOut sets the pitch back to 1.
constexpr float kUrgentMusicPitch = 1.25F;
constexpr float kNoticeTime = 3;
constexpr float kNoticeShrinkTime = 0.2F;

/// However short its clip, a banner at the end of a fight shows this long.
constexpr float kShortestEndBanner = 2;
constexpr float kPauseAfterBanner = 0.5F;

// The banners' clips, which the template must give.
constexpr std::string_view kFightClip = "VFX_Fight_UI";
constexpr std::string_view kKnockOutClip = "VFX_K_O_UI";
constexpr std::string_view kWinClip = "VFX_YouWin_UI";
constexpr std::string_view kLoseClip = "VFX_YouLose_UI";

/// Shows the banner and returns the length of its clip.
float Raise(ClipAnimator& banner, std::string_view state) {
  banner.SetActive(true);
  banner.Restart(state);
  // Read after the restart, so that it is the length of the clip just asked for.
  return banner.CurrentLength();
}

Routine ShowResult(Ref<ClipAnimator> banner, std::string_view state) {
  // A clip of 1.2 seconds holds the routine for 2 + 0.5 seconds, and one of 3 seconds for 3.5.
  co_await Wait(std::max(kShortestEndBanner, Raise(*banner, state)) + kPauseAfterBanner);
  banner->SetActive(false);
}

void SetMusicPitch(float pitch) {
  // There may be no music object, and then there is no pitch to change.
  if (const auto& music = BGMusic::I()) music->SetPitch(pitch);
}

/// A survival run that beat somebody is a win, once there is no revive left to offer.
bool LossStillPays() {
  const BattleManager& battle = *BattleManager::I();
  return GameData::I()->CurrentGameMode() == GameMode::SURVIVAL && !battle.CanReborn() &&
         battle.GetDefeatNumber() > 0;
}

}  // namespace

ZEN_REGISTER(BattleMenu, BattleMenuSingleton);

void BattleMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("PauseButton", PauseButton);
  fields("P1", P1)("P2", P2)("HitCounts", HitCounts);
  fields("x2DamageNotice", x2DamageNotice)("HPThunder", HPThunder);
  fields("VFX_Fight", VFX_Fight)("VFX_KO", VFX_KO)("VFX_Win", VFX_Win)("VFX_Lose", VFX_Lose);
  fields("cheatAutoWinButton", cheatAutoWinButton);
}

// Checks each banner for the clip that Raise will ask of it, so that a missing one is told on
// reading the template and not in the middle of a fight.
void BattleMenu::Validate(const Data& source, Reader& reader) {
  BaseUIMenu::Validate(source, reader);
  for (const auto& [field, banner, clip] : {std::tuple{"VFX_Fight", VFX_Fight, kFightClip},
                                            {"VFX_KO", VFX_KO, kKnockOutClip},
                                            {"VFX_Win", VFX_Win, kWinClip},
                                            {"VFX_Lose", VFX_Lose, kLoseClip}}) {
    // Points the report at the banner's own entry, or at the whole template if the entry isn't
    // written there.
    const Data* const written = source.Find(field);
    if (banner) banner->Expect({clip}, written ? *written : source, reader);
  }
}

void BattleMenu::Awake() {
  PauseButton->onClick.Subscribe(this, &BattleMenu::OnPauseClicked);
  cheatAutoWinButton->onClick.Subscribe(this,
                                        [] { BattleManager::I()->NPCInfo.CurrentCharacter()->SetHP(0); });
}

void BattleMenu::OnEnable() {
  for (const auto& banner : {VFX_Fight, VFX_KO, VFX_Win, VFX_Lose}) banner->SetActive(false);
  // A counter is shown and hidden through its parent, here as in ActEndFight.
  for (const auto& counter : HitCounts) counter->Self().Parent()->SetActive(false);
  PauseButton->SetActive(false);
  ClearLowHealth();
  P1->Reset(GameManager::I()->P1FighterID);
  P2->Reset(GameManager::I()->P2FighterID);
}

void BattleMenu::Init(const InitParams& /*params*/) {
  cheatAutoWinButton->SetActive(false);
  x2DamageNotice->SetActive(false);
  for (const auto& thunder : HPThunder) thunder->SetActive(false);
  ClearLowHealth();
  if (const auto& music = BGMusic::I()) music->PlayBattleMusic();
}

void BattleMenu::OnDisable() {
  ClearLowHealth();
  if (const auto& music = BGMusic::I()) music->PlayMenuMusic();
}

void BattleMenu::Update() {
  // The flag keeps a warning from being started again on every frame while health stays low.
  if (!(p1HpIsLow || p2HpIsLow) || mWarningRuns) return;
  if (GameData::I()->CurrentGameMode() != GameMode::TRAINING) StartRoutine(CRPlayBeepSound());
}

Routine BattleMenu::CRPlayBeepSound() {
  mWarningRuns = true;
  co_await NextFrame();
}

Routine BattleMenu::CRPlayHeartBeatFlatLineSound() { co_await NextFrame(); }

void BattleMenu::HandleSafeChoice() {
  if (!TutorialManager::I()->OnTutorial) OnPauseClicked();
}

void BattleMenu::OnPauseClicked() {
  // HandleSafeChoice comes here without a click, so the hidden button has to be checked. That is
  // what blocks pausing once ActEndFight has hidden it.
  if (!PauseButton->Self().IsActive()) return;
  AudioManager::I()->PlaySound(MenuSoundIndex::CHOOSE);
  // A pause screen that can't be built leaves the fight running.
  if (!BattleManager::IsInstanceValid() || !CanvasManager::Open(GlobalInfo::UIPopupPause)) return;
  BattleManager::I()->OnPause();
}

void BattleMenu::OnHitCount(bool left) { HitCounts[left ? 0 : 1]->SetHit(); }

// Only the first opponent slot is read, which is the one to update when a new opponent steps in.
void BattleMenu::UpdateNewNPC() { P2->ShowFighter(GameManager::I()->P2FighterID[0]); }

void BattleMenu::Startx2DamageNotice() {
  SetMusicPitch(kUrgentMusicPitch);
  for (const auto& thunder : HPThunder) thunder->SetActive(true);

  Object& notice = x2DamageNotice->Self();
  // A shrink left from an earlier notice would work against this one. The scale is put back as
  // well, because a finished shrink leaves it at 0.
  Tweens::Kill(notice);
  notice.SetScale(1);
  Raise(*x2DamageNotice, "Notice");
  // Full size for 3 seconds, then gone within 0.2, so the object is switched off after 3.2
  // seconds.
  Tweens::Scale(notice, 0, kNoticeShrinkTime)
      .SetDelay(kNoticeTime)
      .SetEase(Ease::Linear)
      .OnComplete([&notice] { notice.SetActive(false); });
}

void BattleMenu::ShowTouchControls(bool shown) {
  const Ref<Object> canvas = World::Current().FindByName("TouchControls");
  // The controls are looked up by name, and without the canvas or its panel nothing happens.
  if (Object* const panel = canvas ? canvas->FindChild("Panel") : nullptr) panel->SetActive(shown);
}

// ---- Banners ----

Routine BattleMenu::ReadyFX(Action callback) {
  // The callback has to wait for the clip and half a second more, and runs with the banner already
  // hidden.
  co_await Wait(Raise(*VFX_Fight, kFightClip) + kPauseAfterBanner);
  VFX_Fight->SetActive(false);
  if (callback) callback();
}

void BattleMenu::ActEndFight(bool isPlayerWin) {
  mFightEnded = true;
  PauseButton->SetActive(false);
  ShowTouchControls(false);
  // The count of the last run of blows would stand in the result banner's way.
  for (const auto& counter : HitCounts) counter->Self().Parent()->SetActive(false);
  // So would the news that the damage grew, which the ended fight has no use for.
  Tweens::Kill(x2DamageNotice->Self());
  // Killing the tween also drops its last step, which would have hidden the notice, so it is
  // hidden here.
  x2DamageNotice->SetActive(false);
  StartRoutine(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

// Shared by both outcomes. It also ends the low health warning and the faster music, which would
// otherwise run on under the results.
Routine BattleMenu::ShowKnockOut() {
  ClearLowHealth();
  SetMusicPitch(1);
  const float length = Raise(*VFX_KO, kKnockOutClip);
  // Runs beside the wait below, so the sound falls in the middle of the clip: after 1.5 seconds of
  // a clip of 3.
  StartRoutine(
      Utility::CRDelayFunction(length / 2, [] { AudioManager::I()->PlaySound(MenuSoundIndex::KO); }));
  co_await Wait(std::max(kShortestEndBanner, length));
  VFX_KO->SetActive(false);
}

Routine BattleMenu::ActPlayerWin() {
  // The camera shows the beaten side during the knock-out, and turns to the winner for the result
  // banner.
  BattleCamera::I()->ShowOnlyP2();
  co_await ShowKnockOut();
  BattleCamera::I()->ShowOnlyP1();
  co_await ShowResult(VFX_Win, kWinClip);
  if (GameData::I()->CurrentGameMode() == GameMode::STORY) {
    WinStoryPopup::Open();
  } else {
    WinPopup::Open();
  }
}

Routine BattleMenu::ActNPCWin() {
  BattleCamera::I()->ShowOnlyP1();
  co_await ShowKnockOut();
  // An ordinary loss goes from the knock-out straight to its popup. A survival run that still pays
  // shows the losing banner first, and then opens the same popup as a win.
  if (LossStillPays()) {
    co_await ActNPCWin_Part2();
    WinPopup::Open();
  } else {
    LosePopup::Open();
  }
}

Routine BattleMenu::ActNPCWin_Part2() {
  BattleCamera::I()->ShowOnlyP2();
  co_await ShowResult(VFX_Lose, kLoseClip);
}

}  // namespace zen
