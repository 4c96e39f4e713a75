/*
 * Brings the application from its first menu to the main menu, keeps the save up to date, and
 * picks AI levels and random fighters for fights. Start opens the first menu and begins loading
 * the tables; when they are ready, OnConfigLoaded loads the save and starts the routines that lead
 * to the main menu and, for a new player, to the tutorial's fight. LaunchStep turns an exception
 * into a stopped launch, while Update watches for a launch that simply ran out. The pause, focus
 * and quit handlers share one flag, so that an interruption is saved once.
 */
#include "boot/GameManager.h"

#include <algorithm>

#include "audio/BGMusic.h"
#include "battle/PreBattleMenu.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/OwedRewards.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "fight/BattleManager.h"
#include "framework/ui/CanvasManager.h"
#include "menus/main/MainMenu.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"
#include "services/remote/GameRemoteConfig.h"

namespace zen {
namespace {

constexpr const char* kMainScene = "scenes/Main.yaml";
constexpr float kMainMenuDelay = 0.5F;
constexpr float kAutoSavePeriod = 5;
/// Seconds in the background after which coming back counts as a new session.
constexpr double kSessionBreak = 900;
constexpr float kWideScreenAspect = 1.7F;
/// The density at which the drag threshold is as the event system has it.
constexpr float kReferenceDpi = 80;
constexpr int kBannerHeight = 70;
constexpr int kTutorialPlayer = 1;
constexpr int kTutorialOpponent = 16;
constexpr int kTutorialFightGroup = 0;

template <class T>
T PickOne(const std::vector<T>& choices) {
  // `at` throws on an empty list, so both callers check for one first and return -1 instead.
  return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

// Holds the autosave back until the main menu has been visited, and for as long as a battle
// manager exists.
bool IsSafeToAutoSave() { return MainMenu::HasVisitMainMenu() && !BattleManager::IsInstanceValid(); }

/// The tutorial's fight is the story's first stage.
bool HasFirstStage() {
  if (!GlobalInfo::I()->GetConfigStoryMode().Data.empty()) return true;
  Log::Error("DataTable/ConfigStoryMode.yaml lists no stage, so the tutorial's fight is skipped");
  return false;
}

void FitCanvas() {
  // A 4:3 screen (1.33) gets 0 and a 16:9 one (1.78) gets 1.
  CanvasManager::UICanvas()->matchWidthOrHeight = Screen::Aspect() < kWideScreenAspect ? 0.F : 1.F;
}

/// Their order here is their order in the file.
void RegisterSavedComponents() {
  AdsManager::I()->RegisterSaveData();
  TournamentManager::I()->RegisterSaveData();
  DailyTaskManager::I()->RegisterSaveData();
  GameTracking::I()->RegisterSaveData();
  GameData::I()->RegisterSaveData();
  GameRemoteConfig::I()->RegisterSaveData();
}

}  // namespace

ZEN_REGISTER(GameManager);

void GameManager::Describe(Fields& fields) {
  fields("UICamera", UICamera)("StartupBackdrop", mStartupBackdrop);
}

void GameManager::Start() {
  LaunchStep("its start", [this] {
    mFirstMenu = CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIFirstMenu);
    // The callback has a LaunchStep of its own, so its failure is caught even if Start's try block
    // has been left by then, and is reported under its own name.
    mLaunchRoutines.push_back(ConfigDataManager::I()->Init(
        [this] { LaunchStep("the loaded tables", [this] { OnConfigLoaded(); }); }));
    FitCanvas();
  });
}

void GameManager::Update() {
  // A routine of the launch that failed, or that ended without going on, would leave the cover up for ever.
  if (mLaunchStepsToGo > 0 && std::ranges::none_of(mLaunchRoutines, IsTaskRunning)) {
    World::Current().StopLaunch(fmt::format("{}: the launch ended before the menus", kMainScene));
  }
  // Every frame, because a window can be resized.
  FitCanvas();
}

bool GameManager::LaunchStep(std::string_view name, const Action& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    // Zero keeps Update from reporting the same launch again as one that ended early.
    mLaunchStepsToGo = 0;
    World::Current().StopLaunch(
        fmt::format("{}: the launch failed in {}: {}", kMainScene, name, failure.what()));
    return false;
  }
}

void GameManager::StartLaunchRoutine(Routine routine) {
  // The id is kept so that Update can ask whether the routine still runs.
  mLaunchRoutines.push_back(StartRoutine(std::move(routine)));
}

void GameManager::LaunchStepDone() { --mLaunchStepsToGo; }

void GameManager::OnConfigLoaded() {
  AdsManager::EventOnBannerAdsChanged.Subscribe(this, &GameManager::OnBannerChanged);
  // The order matters from here on: the components register, the save is loaded into them, and
  // then the music status and the tutorial check read the loaded profile. The tables have to be
  // there first, because the components walk them when their data is loaded.
  RegisterSavedComponents();
  SaveGameManager::I()->Load(/*mandatory=*/true, /*optional=*/true, /*notification=*/true);
  if (BGMusic::I()) BGMusic::I()->UpdateMusic(GameData::I()->GetMusicStatus());
  StartLaunchRoutine(Utility::CRDelayFunction(
      kMainMenuDelay, [this] { LaunchStep("the main menu", [this] { ShowMainMenu(); }); }));

  const GameData& profile = *GameData::I();
  // A tutorial that can't be shown is skipped, and a new player goes on to the menus.
  const bool tutorial = TutorialManager::I() && TutorialManager::I()->CanShow();
  // A negative id means that no fighter has been chosen yet. A player who has chosen one still
  // gets the tutorial if its fight isn't completed.
  if (tutorial &&
      (profile.LastSelectFighter()[0] < 0 || !profile.IsFightTutorialCompleted(kTutorialFightGroup)) &&
      HasFirstStage()) {
    // Goes from 1 to 2 before the main menu is shown. That step then leaves 1, and Update keeps
    // watching until the fight's menu is open.
    ++mLaunchStepsToGo;
    StartLaunchRoutine(CRFirstPlay());
  } else {
    if (mFirstMenu) mFirstMenu->Pop();
    UpdateAdThread();
  }
  // This sets mInited, which lets the pause and focus handlers save, so it has to come after the
  // load: an earlier save would write the defaults.
  SetupSystem();
  // Not started as a launch routine, because it loops without end and Update would then always
  // find one running.
  StartRoutine(CRAutoSave());
}

void GameManager::ShowMainMenu() {
  const std::string path = std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIMenuMain;
  // If the menu is missing, the step stays open, and Update stops the launch once no launch
  // routine is running.
  if (!Assets::Require(path, CanvasManager::Push(GlobalInfo::UIMenuMain))) return;
  Destroy(mStartupBackdrop.Get());
  LaunchStepDone();
}

Routine GameManager::CRFirstPlay() {
  co_await WaitUntil(MainMenu::HasVisitMainMenu);
  LaunchStep("the tutorial's fight", [this] {
    GameData::I()->SetLastSelectFighter(std::vector(1, -1));
    // HasFirstStage was checked before this routine started, since `at(0)` throws on an empty
    // list.
    StoryModeMenuNew::SetNextMission(&GlobalInfo::I()->GetConfigStoryMode().Data.at(0));
    P1FighterID[0] = kTutorialPlayer;
    P2FighterID[0] = kTutorialOpponent;
    BattleManager::IsTutorialBattle = true;
    GameData::I()->SetCurrentGameMode(GameMode::STORY);
    PreBattleMenu::Open();
    LaunchStepDone();
  });
}

Routine GameManager::CRAutoSave() {
  while (true) {
    // A save that falls due during a fight isn't dropped: it is made on the first frame that
    // allows it, and the next period starts after that.
    co_await Wait(kAutoSavePeriod);
    while (!IsSafeToAutoSave()) co_await NextFrame();
    SaveGameManager::I()->Save(/*mandatory=*/true, /*optional=*/true, /*hasBackup=*/true);
  }
}

void GameManager::SetupSystem() {
  // The threshold below is multiplied in place, so a second run would scale it again.
  if (mInited) return;
  // The factor is a whole number: 320 dpi gives 4, and 100 dpi gives 1.25, rounded to 1.
  EventSystem::Current().pixelDragThreshold *= RoundToInt(Screen::Dpi() / kReferenceDpi);
  Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
  mInited = true;
}

void GameManager::UpdateAdThread() {
  if (!std::exchange(NeedUpdateAdThread, false)) return;
  AdsManager::I()->UpdateAdThread();
}

void GameManager::OnBannerChanged(bool show) {
  CanvasManager::SetAdsBannerSize(/*top=*/false, show ? kBannerHeight : 0, eUILayer::Popup);
}

void GameManager::OnApplicationPause(bool paused) {
  if (!paused) mSaveInInterrupt = false;
  if (!mInited) return;
  const double now = Utility::GetCurrentTimeSecond();
  if (paused) {
    SaveOncePerInterruption();
    // Kept for the way back: paused at 1000 and resumed at 1901, the 901 seconds exceed
    // kSessionBreak and count as a new session, while exactly 900 don't. The initial -1 fails the
    // test for a positive time, so a resume without an earlier pause isn't counted.
    mLastInterruptTime = now;
  } else if (MainMenu::HasVisitMainMenu() && mLastInterruptTime > 0 &&
             now - mLastInterruptTime > kSessionBreak) {
    GameTracking::TrackGameSession();
  }
}

// Losing the focus and being paused may both come from one interruption. Whichever is first saves,
// and regaining the focus or resuming arms the flag again.
void GameManager::OnApplicationFocus(bool focused) {
  if (focused) {
    mSaveInInterrupt = false;
  } else if (mInited) {
    SaveOncePerInterruption();
  }
}

void GameManager::OnApplicationQuit() {
  // Paid before the save, so that the save holds the rewards.
  OwedRewards::PayAll();
  // Unlike a phone, a desktop runs on without the focus, so there may be more to save than when it was lost.
  mSaveInInterrupt = false;
  SaveOncePerInterruption();
}

void GameManager::SaveOncePerInterruption() {
  if (std::exchange(mSaveInInterrupt, true)) return;
  SaveGameManager::I()->Save(/*mandatory=*/true, /*optional=*/false, /*hasBackup=*/false);
}

int GameManager::AILevel() const {
  const GameMode mode = GameData::I()->CurrentGameMode();
  const StoryModeMission* const stage = mode == GameMode::STORY ? StoryModeMenuNew::CurrentMission : nullptr;
  // Outside the story, or with no current stage, the difficulty's enum value serves as the level.
  return stage ? stage->AILevel : static_cast<int>(GameData::I()->GetDifficulty(mode));
}

int GameManager::RandomAILevel() const {
  const std::vector<const ConfigAIRecord*> records = ConfigDataManager::configAI->GetAiLevel(AILevel());
  return records.empty() ? -1 : PickOne(records)->id;
}

bool GameManager::CanShowInterstitial() { return GameData::I()->GetMatchCount() > 1; }

int GameManager::RandomFighter(bool allowLocked, int p1) {
  std::vector<int> ids =
      allowLocked ? ConfigDataManager::availableFighters : GameData::I()->GetUnlockedFighters();
  // `ids` is a copy, so the table's own list keeps the fighter. A `p1` that isn't in it, such as
  // -1, removes nothing.
  if (const auto own = std::ranges::find(ids, p1); own != ids.end()) ids.erase(own);
  return ids.empty() ? -1 : PickOne(ids);
}

}  // namespace zen
