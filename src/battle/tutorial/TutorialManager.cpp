/*
 * Teaches the fight controls one step at a time. Teach starts a routine that takes each step in
 * turn: Introduce resets the counters and sets up the overlay, then CRPractise or CRUltimate
 * waits. Meanwhile Update turns the player's input into mProgress through CountInput, and
 * SetPlaySuperKI reports an ultimate. SetupBattleTutorial has to come before, since the lessons
 * read the fighters and touch controls that it stores. Finishing and skipping these lessons both
 * pass through EndTutorial, which saves the result, and OnTutorial stays set until its popup calls
 * DoneTutorial.
 */
#include "battle/tutorial/TutorialManager.h"

#include <stdexcept>

#include "battle/tutorial/TutorialCanvas.h"
#include "data/GameData.h"
#include "engine/ui/TouchControls.h"
#include "fight/BattleManager.h"
#include "fight/PoolingList.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterSkillStates.h"
#include "framework/popups/MessagePopup.h"
#include "services/analytics/GameTracking.h"

namespace zen {

/// One step of the fight tutorial.
struct TutorialConfig {
  TutorialManager::eTutorialStep step;
  std::string_view Message;
  std::string_view keyHint;
  /// The names of two objects of the touch controls: the one to use, and the one that the hand points at.
  std::string_view control;
  std::string_view handTarget;
  eTutorialInputType InputType;
  /// Takes the progress and the target. Empty for a step that shows none.
  std::string_view progressText{};
  // Seconds for a control that is held or steered, presses for the others. The SuperKI step leaves
  // it at 0, as it waits for mPlaySuperKI instead.
  float target = 0;
};

namespace {

using Step = TutorialManager::eTutorialStep;
using Group = TutorialManager::eFightTutorialGroup;
using Gesture = eTutorialInputType;

// Looked up by step, so the order here is free; the lists below set the order of teaching.
constexpr std::array<TutorialConfig, 7> mConfig{{
    {Step::Move, "<color=#ff0000ff><size=30>Drag</size></color> the left control to move your fighter!",
     "Keyboard: W A S D or the arrows", "DynamicRegion", "Joystick-0", Gesture::Drag, "Move time: {:.1f}/{}s",
     1},
    {Step::Fight, "<color=#ff0000ff><size=30>Press</size></color> Fight Button to fight!", "Keyboard: J",
     "ATK-Button", "ATK-Button", Gesture::Touch, "Atk count: {}/{}", 3},
    {Step::Block, "<color=#ff0000ff><size=30>Hold</size></color> Block Button to defend enemy attack!",
     "Keyboard: hold L", "BLOCK-Button", "BLOCK-Button", Gesture::Hold, "Block time: {:.1f}/{}s", 2},
    {Step::Charge, "<color=#ff0000ff><size=30>Hold</size></color> Charge Button to increase energy!", "",
     "CHARGE-Button", "CHARGE-Button", Gesture::Hold, "Charge time: {:.1f}/{}s", 2},
    {Step::KI, "<color=#ff0000ff><size=30>Press</size></color> KI Button to fire a KI!", "Keyboard: K",
     "KI-Button", "KI-Button", Gesture::Touch, "Atk time: {}/{}", 2},
    {Step::Dash, "<color=#ff0000ff><size=30>Press</size></color> Dash Button to dodge enemy projectiles!",
     "Keyboard: Space", "DASH-Button", "DASH-Button", Gesture::Touch, "", 1},
    {Step::SuperKI, "<color=#ff0000ff><size=30>Press</size></color> Ultimate Button to play Ultimate Skill!",
     "Keyboard: I", "ULTIMATE-Button", "ULTIMATE-Button", Gesture::Touch},
}};

// In the order in which they are taught.
constexpr std::array kStage1{Step::Move, Step::Fight, Step::KI, Step::Block, Step::SuperKI};
constexpr std::array kEveryControl{Step::Move, Step::Fight, Step::Block,  Step::Charge,
                                   Step::KI,   Step::Dash,  Step::SuperKI};
constexpr std::array<std::span<const Step>, IndexOf(Group::NUM)> sFightTutorialGroup{kStage1};

// Presses that follow one another faster than this count once.
constexpr float kAttackInterval = 0.3F;
constexpr float kBlastInterval = 0.6F;
constexpr float kOpponentShotInterval = 1;
constexpr int kBlocksForPraise = 2;
/// A dash counts in this first part of its animation.
constexpr float kEarlyDash = 0.15F;
constexpr float kPauseAfterStep = 0.5F;
constexpr float kPauseAfterDash = 1.5F;
/// The window that frames the fight: its share of the screen, and how far its centre is from the middle.
constexpr float kFightWindowShare = 0.6F;
constexpr Vec2 kFightWindowOffset{-57, -20};

}  // namespace

ZEN_REGISTER(TutorialManager);

// A canvas that can't be built is left out, which was reported, and the tutorials are skipped.
void TutorialManager::Describe(Fields& fields) { fields.Named()("TutorialCanvas", mTutorialCanvas); }

TutorialCanvas& TutorialManager::Canvas() const {
  TutorialCanvas* const canvas = mTutorialCanvas.Get();
  if (!canvas) throw std::logic_error("a lesson began without the tutorial's canvas");
  return *canvas;
}

void TutorialManager::SetupBattleTutorial(BaseCharacter& player, BaseCharacter& npc) {
  mTouchControlPanel = World::Current().Find<TouchControlPanel>();
  mPlayer = &player;
  mNPC = &npc;
}

void TutorialManager::StartTutorialStage1() { Teach(sFightTutorialGroup[IndexOf(Group::Stage1)]); }

void TutorialManager::StartTutorialFight() { Teach(kEveryControl); }

void TutorialManager::StartTutorialSupportSkill() {
  StartRoutine(CRTeamMove(Step::SupportSkill, &mPlaySupportSkill));
}

void TutorialManager::StartTutorialChangeFighter() {
  StartRoutine(CRTeamMove(Step::ChangeFighter, &mChangeFighter));
}

void TutorialManager::Teach(std::span<const Step> steps) {
  // Returns before OnTutorial is set, so the flag can't stay on with no lesson to clear it.
  if (!mTutorialCanvas) return;
  OnTutorial = true;
  Canvas().ShowTutorial();
  TrackingManager::I()->TrackTutorialBegin();
  // Both lists are recorded as Stage1. The routine keeps only a view of the steps, so they must
  // outlive it, as the constant arrays do.
  StartRoutine(CRStageFightTutorial(Group::Stage1, steps));
}

Routine TutorialManager::CRStageFightTutorial(Group group, std::span<const Step> steps) {
  mCurrentFightTutorial = group;
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const TutorialConfig* const config = std::ranges::find(mConfig, steps[index], &TutorialConfig::step);
    if (config == mConfig.end()) {
      Log::Error("Could not found tutorial {}", EnumName(steps[index]));
      continue;
    }
    // A lesson that can't be taught is passed over and the next one tried. Even if all are,
    // EndTutorial still marks the tutorial as done.
    if (!Introduce(*config)) continue;
    bool learnt = false;
    if (config->step == Step::SuperKI) {
      co_await CRUltimate(config, &learnt);
    } else {
      co_await CRPractise(config, &learnt);
    }
    if (!learnt) continue;
    co_await Wait(config->step == Step::Dash ? kPauseAfterDash : kPauseAfterStep);
    // The index is the place in this list, not the step's number: KI is 2 in the first stage,
    // though its enum value is 4.
    TrackingManager::I()->TrackEvent(fmt::format("TUTORIAL_BATTLE_{}", index));
  }
  EndTutorial();
}

/// False if the lesson can't be taught at all.
bool TutorialManager::Introduce(const TutorialConfig& config) {
  // Has to come first: it makes sure that the panel and both controls exist before they are
  // followed.
  if (GivesUp(config)) return false;
  Object* const control = mTouchControlPanel->FindControl(config.control);
  Object* const handTarget = mTouchControlPanel->FindControl(config.handTarget);
  // From here on Update counts input for this step, so the counters start from zero, and an
  // ultimate cast earlier doesn't pass the lesson.
  mTutorialStep = config.step;
  mProgress = 0;
  mBlockSuccessCounter = 0;
  mPlaySuperKI = false;
  Canvas().SetMessage(config.Message, config.keyHint);
  Canvas().SetMask(*control, *handTarget, config.InputType, 1);
  const Vec2 screen = Canvas().TutorialCanvasSize();
  // On a canvas of 1920 by 1080 the centre is (903, 520) and the reach 576 by 324, so the window
  // runs from (327, 196) to (1479, 844).
  const Vec2 centre = screen / 2.F + kFightWindowOffset;
  const Vec2 reach = screen * (kFightWindowShare / 2);
  Canvas().SetMask(1, {centre - reach, centre + reach});
  return true;
}

TutorialManager::Obstacle TutorialManager::FindObstacle(const TutorialConfig& config) const {
  // The battle scene left out a panel that couldn't be built, and named it.
  if (!mTouchControlPanel) return {"the fight has no touch controls", /*reported=*/true};
  for (const std::string_view name : {config.control, config.handTarget}) {
    // The battle scene's panel, which the lessons name their controls after.
    if (!mTouchControlPanel->FindControl(name))
      return {fmt::format("UI/Battle/TouchControls.yaml has no control '{}'", name)};
  }
  // Lessons that wait for a move, rather than for a control to be used, need the move to be possible.
  const auto tooDear = [this](std::string_view move, float cost) -> Obstacle {
    // Compares with the most KI the fighter can hold, not with what it has now. A cost of 100 fits
    // a maximum of 100, and 101 doesn't.
    if (cost <= mPlayer->maxKI()) return {};
    return {fmt::format("fighter {}'s {} needs {} KI, more than it holds ({})", mPlayer->CharacterId(), move,
                        cost, mPlayer->maxKI())};
  };
  switch (config.step) {
    case Step::SuperKI:
      if (mPlayer->pool->HasBrokenUltimate()) {
        return {fmt::format("fighter {} casts no ultimate in this fight", mPlayer->CharacterId()),
                /*reported=*/true};
      }
      return tooDear("ultimate", mPlayer->ultimateSkillState->UltimateData().kiCost);
    case Step::Dash:
      return tooDear("dash", static_cast<float>(mPlayer->currentPowerData().dashStateData.KiCost));
    default: return {};
  }
}

// The waiting routines ask again every frame, but a true answer ends the lesson, so the log gets
// one line for it. An obstacle already reported is a warning here, not a second error.
bool TutorialManager::GivesUp(const TutorialConfig& config) {
  const Obstacle obstacle = FindObstacle(config);
  if (obstacle.what.empty()) return false;
  const std::string message =
      fmt::format("[TutorialManager] The {} lesson ends, since {}", EnumName(config.step), obstacle.what);
  if (obstacle.reported) {
    Log::Warning("{}", message);
  } else {
    Log::Error("{}", message);
  }
  Canvas().HideProgress();
  Canvas().DisableAllMask();
  return true;
}

Routine TutorialManager::CRPractise(const TutorialConfig* config, bool* learnt) {
  // CountInput raises mProgress, not this loop. Steps timed in seconds can pass the target by part
  // of a frame, so equality is not expected.
  while (mProgress < config->target) {
    if (GivesUp(*config)) co_return;
    Canvas().SetProgress(fmt::format(fmt::runtime(config->progressText), mProgress, config->target));
    co_await NextFrame();
  }
  const bool blockedWell = config->step == Step::Block && mBlockSuccessCounter >= kBlocksForPraise;
  Canvas().DoneTutorial(blockedWell ? "Block success! Very good!" : "Good job!! Go to next step!");
  *learnt = true;
}

Routine TutorialManager::CRUltimate(const TutorialConfig* config, bool* learnt) {
  while (!mPlaySuperKI) {
    if (GivesUp(*config)) co_return;
    co_await NextFrame();
  }
  *learnt = true;
  // The overlay goes away while the ultimate plays. The wait below lets the move finish, since
  // EndTutorial puts the fighter into nullState and would cut it short.
  Canvas().HideTutorial();
  while (mPlayer->stateID() == StateID::UltimateSkillStateID) co_await NextFrame();
}

Routine TutorialManager::CRTeamMove(Step step, bool* done) {
  OnTutorial = true;
  mTutorialStep = step;
  // Clears the flag before waiting, so a move made earlier doesn't count. Nothing here reaches the
  // profile or shows the closing popup.
  for (*done = false; !*done;) co_await NextFrame();
  Canvas().SetMessage("Done Tutorial! Let's fight!!");
  co_await Wait(kPauseAfterStep);
  OnTutorial = false;
  StopFightTutorial();
}

void TutorialManager::Update() {
  if (mTutorialStep == Step::None) return;
  if (!mPlayer) {
    // The fight was unloaded under it, and the overlay must not stay over whatever comes next.
    OnTutorial = false;
    return StopFightTutorial();
  }
  if (TouchControlPanel* const panel = mTouchControlPanel) panel->WakeUp();
  CountInput();
}

void TutorialManager::CountInput() {
  const Controller& input = *mPlayer->inputCtr;
  switch (mTutorialStep) {
    case Step::Move:
      if (input.IsSteering()) mProgress += Time::Delta();
      break;
    case Step::Fight:
      // The press is tested first, because HasWaited restarts its clock when it returns true.
      if (input.attack && HasWaited(kAttackInterval)) ++mProgress;
      break;
    case Step::KI:
      if (input.ki && HasWaited(kBlastInterval)) ++mProgress;
      break;
    case Step::Block:
      // Gives the player something to block: the opponent shoots from idle, at least a second
      // apart. Only the time that block is held counts, whether or not a shot lands.
      if (mNPC->stateID() == StateID::IdleStateID && HasWaited(kOpponentShotInterval)) {
        mNPC->ChangeState(mNPC->normalSkillState);
      }
      if (input.blockHold) mProgress += Time::Delta();
      break;
    case Step::Charge:
      if (input.charge) mProgress += Time::Delta();
      break;
    case Step::Dash:
      // Input and state must agree early in the move: at 0.1 of the animation a dash counts, at
      // 0.2 it doesn't.
      if (input.dash && mPlayer->stateID() == StateID::DashStateID &&
          mPlayer->AnimatorNormalizedTime() < kEarlyDash) {
        ++mProgress;
      }
      break;
    default: break;
  }
}

/// If so, the wait starts again.
bool TutorialManager::HasWaited(float interval) {
  // A refused call leaves the clock alone. With an interval of 0.3, presses at 1.0, 1.2 and 1.4
  // count the first and the third.
  if (Time::Now() - mTempValue < interval) return false;
  mTempValue = Time::Now();
  return true;
}

void TutorialManager::EndTutorial() {
  GameData& profile = *GameData::I();
  profile.SetDoneFightTutorial(true);
  // Must come before StopFightTutorial, which resets the group to NUM.
  profile.CompleteFightTutorial(static_cast<int>(mCurrentFightTutorial));
  StopFightTutorial();
  for (const auto& fighter : {mPlayer, mNPC}) fighter->ChangeState(fighter->nullState);
  MessagePopup::Show("DONE TUTORIAL!", "You can see other control instructions in Pause =>Help",
                     [this] { DoneTutorial(); });
}

// Leaves OnTutorial to the callers. With the step at None, Update does nothing, and with the group
// at NUM, SkipTutorial finds no fight lesson to end.
void TutorialManager::StopFightTutorial() {
  StopAllRoutines();
  mTutorialStep = Step::None;
  mCurrentFightTutorial = Group::NUM;
  Canvas().HideTutorial();
}

void TutorialManager::DoneTutorial() {
  // Cleared before the battle is told, so that the real fight doesn't start with damage switched
  // off.
  OnTutorial = false;
  BattleManager::I()->OnDoneTutorial();
}

void TutorialManager::SkipTutorial() {
  if (mTutorialUIStep != eTutorialUIStep::None) {
    GameTracking::SkipTutorial(EnumName(mTutorialUIStep), 0);
    EndUITutorial(/*skipped=*/true);
  } else if (mCurrentFightTutorial != Group::NUM) {
    // Logged first, since EndTutorial resets the step to None.
    GameTracking::SkipTutorial("battle", static_cast<int>(mTutorialStep));
    EndTutorial();
  }
}

}  // namespace zen
