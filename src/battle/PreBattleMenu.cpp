/*
 * Takes a fight from the two id lists in the game manager to a running battle scene. Open pushes
 * the page, or first leaves a fight that is still loaded. Showing the page fills the empty
 * opponent slots, checks that the content can be built, and only then spends a free trial, books
 * the mode's progress and starts the loading routine. That routine waits for the scene and for the
 * shortest showing, hands over to the battle manager, and closes the page once the fight has
 * started. GiveUp is the way back, and relies on the screen that was remembered before it.
 */
#include "battle/PreBattleMenu.h"

#include "battle/BattleExit.h"
#include "battle/effects/ParticleAttractor.h"
#include "boot/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/BattleManager.h"
#include "fight/FightContent.h"
#include "framework/popups/MessagePopup.h"
#include "framework/ui/CanvasManager.h"
#include "menus/fighters/ChooseFighterMenu.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

// In seconds, counted from the moment the fighters are shown, not from the end of the loading.
constexpr double kShortestShowing = 1;
constexpr std::string_view kBrokenFightText =
    "This fight can't start, because some of the game's files are damaged. Please pick another fight.";
// Seconds between the start of the fight and the closing of the page.
constexpr float kCloseDelay = 0.1F;

// Counts from 0, and is also 0 when no mission is chosen, so a caller can't tell that case from
// the first stage.
int CurrentStageId() {
  return StoryModeMenuNew::CurrentMission ? StoryModeMenuNew::CurrentMission->MissionID : 0;
}

// Outside story mode, or once the fight tutorial is done, the answer is no. Before that, stage 0
// always says yes, while stage 3 says yes only until tutorial 0 is completed.
bool LeadsIntoTutorial() {
  const GameData& profile = *GameData::I();
  if (profile.CurrentGameMode() != GameMode::STORY || profile.DoneFightTutorial()) return false;
  return CurrentStageId() == 0 || !profile.IsFightTutorialCompleted(0);
}

/// Fills the empty opponent slots with fighters who aren't in this fight yet.
void DrawOpponents(const std::vector<int>& players, std::vector<int>& opponents) {
  // A copy, so that the erasing below leaves the shared roster whole.
  std::vector<int> candidates = ConfigDataManager::availableFighters;
  for (const int id : players) std::erase(candidates, id);
  for (const int id : opponents) std::erase(candidates, id);
  for (std::size_t slot = 0; slot < players.size(); ++slot) {
    // A slot without a player gets no opponent: players {3, -1} against {-1, -1} draw for slot 0
    // only. The opponents' list must reach as far as the last taken player slot, or `at` throws.
    if (players[slot] < 0 || opponents.at(slot) >= 0) continue;
    // A roster of one leaves only a mirror match.
    const int drawn = FightContent::Draw(candidates);
    opponents[slot] = drawn < 0 ? players[slot] : drawn;
  }
}

// Uses one trial however many locked fighters take part, and none in a tutorial fight. Negative
// ids are empty slots, and don't count as locked.
void SpendFreeTrial(const std::vector<int>& players) {
  const auto isLocked = [](int id) { return id >= 0 && !GameData::I()->IsUnlockedFighter(id); };
  if (BattleManager::IsTutorialBattle || std::ranges::none_of(players, isLocked)) return;
  DailyTaskManager::I()->UseFreeTry();
  ChooseFighterMenu::FreeTryAdsActivated = false;
}

/// The first fight is the tutorial's, whose fighter the player didn't choose.
void RememberFighter() {
  GameData& profile = *GameData::I();
  // A negative first entry means that no fighter is remembered yet. Otherwise this fight's ids
  // replace the remembered ones.
  if (profile.LastSelectFighter().at(0) >= 0)
    return profile.SetLastSelectFighter(GameManager::I()->P1FighterID);
  const std::vector<int>& roster = ConfigDataManager::availableFighters;
  const auto owned =
      std::ranges::find_if(roster, [&profile](int id) { return profile.IsUnlockedFighter(id); });
  // With no unlocked fighter in the roster, the memory stays as it was.
  if (owned != roster.end()) profile.SetLastSelectFighter({*owned});
}

// Takes the operation by value, so the coroutine keeps its own copy across the frames it waits.
Routine UntilDone(SceneOperation operation) {
  while (!operation.IsDone()) co_await NextFrame();
}

}  // namespace

ZEN_REGISTER(PreBattleMenu);

void PreBattleMenu::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("P1Image", P1Image)("p1Name", p1Name)("P2Image", P2Image)("p2Name", p2Name);
  fields("MapLevelText", MapLevelText)("blackScreen", blackScreen);
  fields("RewardObject", RewardObject)("RewardAmount", RewardAmount)("RewardImage", RewardImage);
}

// By `RewardType`: a group for each reward that the story gives, and an amount for each currency. A list left
// out is told as a required one.
void PreBattleMenu::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  // An index needs one entry more than its value, so these sizes let ShowStoryReward reach the
  // CHARACTER group and the DIAMOND amount without `at` throwing.
  if (!RewardObject.empty()) needs.Entries("RewardObject", RewardObject, IndexOf(RewardType::CHARACTER) + 1);
  if (!RewardAmount.empty()) needs.Entries("RewardAmount", RewardAmount, IndexOf(RewardType::DIAMOND) + 1);
}

void PreBattleMenu::OnEnable() {
  // At every showing, because the page is kept for later fights.
  blackScreen->SetActive(LeadsIntoTutorial());

  // Comes before the content check, because GiveUp reads what is stored here.
  RememberScreenBefore();
  GameManager& game = *GameManager::I();
  // Fills the opponents in place, so the check and the portraits below see the drawn ids.
  DrawOpponents(game.P1FighterID, game.P2FighterID);
  // Before anything is spent on it.
  if (!FightContent::CanBuild(game.P1FighterID, game.P2FighterID)) return GiveUp();
  SpendFreeTrial(game.P1FighterID);
  ShowSide(game.P1FighterID, P1Image, *p1Name);
  ShowSide(game.P2FighterID, P2Image, *p2Name);
  // The loading routine holds the page until this time. A value left from an earlier showing would
  // have passed already.
  sForceLoadingTime = Time::Now() + kShortestShowing;
  OpenMode();

  // Coins still flying to the purse would cross the page.
  for (const auto* attractor : World::Current().FindAll<particleAttractorLinear>())
    attractor->SetActive(false);
  StartRoutine(CRShowFighter());
  StartRoutine(CRLoadBattleScene());
  if (GameData::I()->CurrentGameMode() != GameMode::TRAINING) GameData::I()->StartBattle();
}

// Walks the portraits rather than the ids, so spare portraits are hidden and ids beyond the last
// portrait are ignored. A side has one label, which ends up with the name of the last fighter
// shown: ids {2, 5} on two portraits leave the name of 5.
void PreBattleMenu::ShowSide(std::span<const int> fighterIds, const std::vector<Ref<Portrait>>& images,
                             Label& name) {
  for (std::size_t slot = 0; slot < images.size(); ++slot) {
    const bool taken = slot < fighterIds.size() && fighterIds[slot] >= 0;
    images[slot]->SetActive(taken);
    if (!taken) continue;
    const ConfigFighterRecord& record = ConfigDataManager::Fighter(fighterIds[slot]);
    images[slot]->SetSkin(record.avatar_full);
    name.SetText(record.name);
  }
}

/// Titles the page, and books whatever the mode counts.
void PreBattleMenu::OpenMode() {
  // A kept page may still show the reward of an earlier stage.
  for (const auto& group : RewardObject) group->SetActive(false);
  const GameMode mode = GameData::I()->CurrentGameMode();
  // Stays as the title unless the story branch below replaces it, where stage id 0 reads "STAGE
  // 1".
  MapLevelText->SetText(EnumName(mode));
  if (mode == GameMode::VERSUS) {
    DailyTaskManager::I()->UpdateMissionProgress(DailyMission::kPlayVersus, 1);
  } else if (mode == GameMode::TOURNAMENT) {
    DailyTaskManager::I()->UpdateMissionProgress(DailyMission::kPlayTournament, 1);
  } else if (mode == GameMode::STORY) {
    MapLevelText->Format("STAGE {}", CurrentStageId() + 1);
    ShowStoryReward(CurrentStageId());
    GameData::I()->AddStoryMissionPlayTime(CurrentStageId());
  }
}

void PreBattleMenu::ShowStoryReward(int stageId) {
  // The id is a position in the story table, and `at` throws for one outside it.
  const StoryModeMission& stage = GlobalInfo::I()->GetConfigStoryMode().Data.at(stageId);
  const RewardData& reward = GameData::I()->UnlessOwned(stage.Reward, stage.AlterReward);
  // The story table has taken out, and reported, what it can't give.
  if (!reward.IsCurrency() && !reward.IsFighter()) return;
  RewardObject.at(IndexOf(reward._Type))->SetActive(true);
  if (reward.IsFighter()) {
    // For a fighter, the reward's amount holds the fighter's id and not a quantity.
    RewardImage->SetSkin(ConfigDataManager::Fighter(reward.OriginAmount()).avatar_SelectFighter);
  } else {
    RewardAmount.at(IndexOf(reward._Type))->SetNumber(reward.OriginAmount());
  }
}

bool PreBattleMenu::Open() {
  // A fight under way is left first, as every fight is, and that way out comes back here.
  if (World::Current().FindScene(GlobalInfo::BattleSceneName)) {
    // True is returned although the page isn't open yet: only the way out of the old fight has
    // begun.
    BattleExit::Leave({.menu = std::string(GlobalInfo::UIMenuPreBattle)});
    return true;
  }
  if (CanvasManager::Push(GlobalInfo::UIMenuPreBattle)) return true;
  // Stored here as well, or GiveUp would go by the screen that an earlier fight left behind.
  RememberScreenBefore();
  GiveUp();
  return false;
}

// Asks about the Popup layer, because this page sits on AlwaysOnTop and must not be named as its
// own way back.
void PreBattleMenu::RememberScreenBefore() {
  const BaseUIMenu* const beneath = CanvasManager::GetCurrentMenu(eUILayer::Popup);
  sScreenBefore = beneath ? beneath->UIIdentifier : "";
}

void PreBattleMenu::GiveUp() {
  // A copy, so that moving the name into the request below leaves the stored one intact.
  std::string screen = sScreenBefore;
  if (screen.empty()) {
    // A story stage started from the last one's win screen goes back to the map.
    screen = GameData::I()->CurrentGameMode() == GameMode::STORY ? GlobalInfo::UIMenuStoryMode
                                                                 : GlobalInfo::UIMenuChooseFighter;
  }
  // The message waits for the arrival, so that it appears with the screen gone back to and not on
  // the page being left.
  BattleExit::Leave({.menu = std::move(screen),
                     .onArrived = [] { MessagePopup::Show("", std::string(kBrokenFightText)); },
                     .fought = false});
}

Routine PreBattleMenu::CRShowFighter() { co_await NextFrame(); }

Routine PreBattleMenu::CRLoadBattleScene() {
  World& world = World::Current();
  AdsManager::I()->HideBanner();
  // Loaded beside what is there already, so that the page can go on covering it.
  co_await UntilDone(world.LoadScene(GlobalInfo::BattleSceneName, LoadMode::Additive));
  const Ref<Scene> battle = world.FindScene(GlobalInfo::BattleSceneName);
  // A finished operation doesn't prove that the scene is there, so it is looked up before use.
  if (!battle) co_return GiveUp();
  world.SetActiveScene(*battle);
  while (Time::Now() <= sForceLoadingTime) co_await NextFrame();

  CanvasManager::SetRenderCamera(nullptr);
  BattleManager::I()->StartActionPhase(GiveUp);
  // Only now, so a scene that failed to load leaves the earlier choice in place.
  RememberFighter();
  GameTracking::TrackPlayMode();

  while (!BattleManager::I()->FightStarted) co_await NextFrame();
  co_await Wait(kCloseDelay);
  // This page is on that layer too, so here is where it closes.
  CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
  Time::SetTargetFrameRate(GlobalInfo::MaxFPS_AP);
}

}  // namespace zen
