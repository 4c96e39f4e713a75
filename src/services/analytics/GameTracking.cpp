/*
 * Turns moments of play, such as a battle's start and end, an unlock or a daily reward, into named
 * analytics events. The helpers at the top read the current mode, difficulty, fighter and stage
 * from the game's singletons, so an event describes the state at the moment of the call. Nearly
 * all events leave through Send, which passes them to TrackingManager::TrackEvent and from there
 * to the back-ends. The overrides at the end adjust a menu name or add the story level, then hand
 * over to the base class, which builds the event.
 */
#include "services/analytics/GameTracking.h"

#include "battle/results/WinStoryPopup.h"
#include "boot/GameManager.h"
#include "data/GameData.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigFighter.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/device/Device.h"
#include "fight/BattleManager.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/Settings.h"

namespace zen {
namespace {

// The number is also spelled out in the event name STORY_MODE_30, so the two have to change
// together.
constexpr int kStoryMilestone = 30;

// Lets the static methods reach the hub without an instance of their own. The parameters are moved
// along, so a caller's container is spent after the call.
void Send(const std::string& eventName, EventParams parameters = {}) {
  TrackingManager::I()->TrackEvent(eventName, std::move(parameters));
}

// Events carry the enumerator's name instead of its number, so renaming an enumerator changes what
// the analytics receive, while reordering the enum does not.
template <class Enum>
std::string NameOf(Enum value) {
  return std::string(EnumName(value));
}

GameMode Mode() { return GameData::I()->CurrentGameMode(); }

std::string Difficulty() { return NameOf(GameData::I()->GetDifficulty(Mode())); }

// Reads the first slot of P1FighterID, which must therefore be filled before an event that reports
// the fighter is sent.
int PlayerFighter() { return GameManager::I()->P1FighterID[0]; }

// Gives -1 outside story mode and also in story mode while no mission is selected, so the key is
// present in the event either way.
int Stage() {
  const StoryModeMission* const mission = StoryModeMenuNew::CurrentMission;
  return Mode() == GameMode::STORY && mission ? mission->MissionID : -1;
}

// Sends the counters of one battle as a single event. The combo keys count from 1 while the index
// counts from 0: three entries give Battle_Combo1, Battle_Combo2 and Battle_Combo3, and an empty
// list gives no combo key.
void TrackBattleActions(const BattleManager& battle) {
  EventParams actions;
  for (std::size_t i = 0; i < battle.Battle_Combo.size(); ++i) {
    actions.Set(fmt::format("Battle_Combo{}", i + 1), battle.Battle_Combo[i]);
  }
  actions.SetAll({{"Battle_Shot_skill", battle.Battle_Shot_skill},
                  {"Battle_Ulti_skill", battle.Battle_Ulti_skill},
                  {"Battle_Enemy_combo", battle.Battle_Enemy_combo},
                  {"Battle_Enemy_shot_skill", battle.Battle_Enemy_shot_skill},
                  {"Battle_Enemy_Ulti_skill", battle.Battle_Enemy_Ulti_skill},
                  {"Battle_Enemy_Defend", battle.Battle_Enemy_Defend}});
  Send("BATTLE_ACTIONS", std::move(actions));
}

// Shared by win, loss and exit, so that the three differ only in result and stars. Without a
// battle manager neither END_PLAY nor BATTLE_ACTIONS is sent; with one, they go out in that order.
void TrackEndPlay(const std::string& result, int stars = 0) {
  const BattleManager* const battle = BattleManager::I();
  if (!battle) return;
  // The revive entry is deduced from what is left: a battle that can still be reborn has not used
  // its revive, hence "No".
  Send("END_PLAY", {{"EndPlay_mode", NameOf(Mode())},
                    {"EndPlay_time", RoundToInt(battle->FightTime())},
                    {"EndPlay_difficultly", Difficulty()},
                    {"EndPlay_stage", Stage()},
                    {"EndPlay_revive", battle->CanReborn() ? "No" : "Yes"},
                    {"EndPlay_character0", PlayerFighter()},
                    {"EndPlay_result", result},
                    {"EndPlay_stars", stars}});
  TrackBattleActions(*battle);
}

// Takes the parameters by value, adds the current story progress and returns them. A "level" that
// the caller had already set is replaced.
EventParams WithStoryLevel(EventParams parameters) {
  parameters.Set("level", GameData::I()->GetStoryModeProgress());
  return parameters;
}

}  // namespace

ZEN_REGISTER(GameTracking);

// The strings are the keys of the saved data. A renamed key no longer matches the saves already
// written.
void TrackingSaveData::Describe(Fields& fields) {
  fields("InterstitialViewed", InterstitialViewed)("RewardedVideoViewed", RewardedVideoViewed);
  fields("BannerClicked", BannerClicked)("InterstitialClicked", InterstitialClicked);
  fields("RewardedVideoClicked", RewardedVideoClicked);
}

// Sends the chosen fighter as a content selection first, then START_PLAY, then the limited event,
// which reaches only the limited back-ends. The stage is the mission being played and can be lower
// than the maximum stage, which is the story progress.
void GameTracking::TrackPlayMode() {
  TrackingManager::I()->TrackSelectContent("fighter", std::to_string(PlayerFighter()));
  Send("START_PLAY", {{"StartPlay_mode", NameOf(Mode())},
                      {"StartPlay_difficultly", Difficulty()},
                      {"StartPlay_stage", Stage()},
                      {"StartPlay_character0", PlayerFighter()},
                      {"StartPlay_max_stage", GameData::I()->GetStoryModeProgress()}});
  TrackingManager::I()->TrackLimitedEvent("af_play_battle");
}

// Only a win passes stars; a loss or an exit reports the default of 0.
void GameTracking::TrackWinMode() { TrackEndPlay("win", WinStoryPopup::MissionStar()); }

void GameTracking::TrackLoseMode() { TrackEndPlay("lose"); }

void GameTracking::TrackExitMode() { TrackEndPlay("exit"); }

void GameTracking::TrackUnlockFighter(int fighterID, FighterUnlockReason reason,
                                      const std::string& location) {
  using enum FighterUnlockReason;
  EventParams parameters{{"Unlock_character_id", fighterID}, {"Unlock_way", NameOf(reason)}};
  const ConfigFighterRecord* const fighter = ConfigDataManager::configFighter->GetRecord(fighterID);
  // The price is added only for these three ways of unlocking, and only if the fighter has a
  // config record. For other reasons the key is left out instead of being sent as zero.
  if (fighter && (reason == ZENIE || reason == DIAMOND || reason == ADS)) {
    parameters.Set("Unlock_detail", fighter->unlock_price);
  }
  // An empty location means that no screen is reported.
  if (!location.empty()) parameters.Set("screen", location);
  Send("UNLOCK_CHARACTER", std::move(parameters));
}

void GameTracking::TrackTrialChar(int fighterID) { Send("TRIAL", {{"character", fighterID}}); }

// The special events come on top of the general one. Progress 30 sends STORY_MODE_30 and then
// STORY_MODE with 30; progress 1 sends FIRST_STORY_WIN and then STORY_MODE with 1; progress 2
// sends STORY_MODE alone.
void GameTracking::TrackStoryModeProgress(int progress) {
  if (progress == kStoryMilestone) Send("STORY_MODE_30");
  if (progress == 1) Send("FIRST_STORY_WIN");
  Send("STORY_MODE", {{"progress", progress}});
}

void GameTracking::TrackStoryModeFirstWinAtLevel(int missionId) {
  // The 16-bit type decides how the count arrives: ServiceAnalytics turns such values into text,
  // so 3 plays become "3", while the mission, an int, stays a number. Dropping the cast would
  // change the type that the service sees.
  const auto plays = static_cast<std::int16_t>(GameData::I()->GetStoryMissionPlayTime(missionId));
  Send("STORY_LEVEL_1STWIN", {{"mission", missionId}, {"count", plays}});
}

void GameTracking::TrackStoryModeLevelFirstPlayResult(int missionId, const std::string& resultStatus) {
  Send("STORY_LEVEL_1STRESULT", {{"mission", missionId}, {"result", resultStatus}});
}

void GameTracking::TrackDailyReward(int day, std::string_view rewardType, int rewardNumber) {
  // The view is copied into a string because EventValue has no alternative for views, and the
  // event must own its text.
  Send("DAILY_REWARD", {{"DailyReward_day", day},
                        {"DailyReward_reward", std::string(rewardType)},
                        {"DailyReward_detail", rewardNumber}});
}

void GameTracking::TrackDailyMission(int id, int num) {
  Send("DAILY_QUEST", {{"DailyQuest_quest_ID_finish", id}, {"DailyQuest_number_of_quest", num}});
}

// Call it once per session, since each call raises the counter. The increase comes first so that
// the number sent includes the session now starting.
void GameTracking::TrackGameSession() {
  GameData::I()->IncreaseCurrentSession();
  Send("game_session", {{"num", GameData::I()->GetCurrentSessionNumber()}});
}

void GameTracking::TrackCasino(std::string_view spinType, int num, std::string_view rewardType,
                               int rewardNumber) {
  Send("CASINO", {{"Casino_times_in_day", num},
                  {"Casino_type", std::string(spinType)},
                  {"Casino_reward", std::string(rewardType)},
                  {"Casino_reward_detail", rewardNumber}});
}

void GameTracking::SkipTutorial(std::string_view tutorialName, int step) {
  Send("TUTORIAL_SKIP", {{"type", std::string(tutorialName)}, {"current_step", step}});
}

void GameTracking::TrackUITutorial(int step, const std::string& status) {
  Send("TUTORIAL_UI", {{"current_step", step}, {"status", status}});
}

void GameTracking::TrackLunchFromLocalPush(eLocalNotificationType fromType) {
  Send("launch_localnotice", {{"type", NameOf(fromType)}});
}

void GameTracking::EnterPolicy() { Send("ENTER_POLICY"); }

void GameTracking::ExitPolicy() { Send("EXIT_POLICY"); }

// Read from the current settings at each call and returned as a copy, so a later change of
// settings shows up in the next call.
std::string GameTracking::AttributionKey() const { return Settings::Current().attributionKey; }

std::string GameTracking::AttributionAppId() const { return Device::Current().Info().appIdentifier; }

void GameTracking::TrackMenuActiveTime(const std::string& menuName, float time,
                                       EventParams additionalParams) {
  // The battle menu is reported under a fixed name of its own; other menus keep theirs.
  const std::string name = menuName == "BattleMenu" ? "in_game_menu" : menuName;
  // The qualified name calls the base version. Without it the call would come back to this
  // override and never end.
  TrackingManager::TrackMenuActiveTime(name, time, std::move(additionalParams));
}

// The level travels among the additional parameters, which the base class merges over the fixed
// ones.
void GameTracking::TrackEarnVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                            EventParams additionalParams) {
  TrackingManager::TrackEarnVirtualCurrency(type, amount, reason,
                                            WithStoryLevel(std::move(additionalParams)));
}

// Like the earning counterpart, but the base class sends the reason under "item_name" instead of
// "reason".
void GameTracking::TrackSpendVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                             EventParams additionalParams) {
  TrackingManager::TrackSpendVirtualCurrency(type, amount, reason,
                                             WithStoryLevel(std::move(additionalParams)));
}

}  // namespace zen
