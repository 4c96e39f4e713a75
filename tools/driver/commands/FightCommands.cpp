/*
 * Starts fights, alters them and hands them to a bot. Fight waits for start-up to settle, stores
 * the mode and the fighters in the game's managers, opens the pre-battle menu and runs frames
 * until the new fight can be played. Set writes straight to a fighter and runs no frame, so the
 * game reacts in the next one.
 */
#include "battle/BattleExit.h"
#include "battle/PreBattleMenu.h"
#include "boot/GameManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigStoryMode.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "driver/FightState.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "framework/ui/CanvasManager.h"
#include "menus/main/MainMenu.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen {
namespace {

// Counted in game seconds, as RunUntil does, so a slow machine doesn't use it up sooner.
constexpr double kPatience = 30;

bool IsLoadingFight() { return Driver::IsOpen(GlobalInfo::UIMenuPreBattle); }

/// A new profile heads for the tutorial fight by itself. That one is left to load, and then replaced.
void FinishStartUp(Driver& driver) {
  if (!MainMenu::HasVisitMainMenu()) {
    if (!driver.RunUntil(MainMenu::HasVisitMainMenu, kPatience)) throw CommandError("the menus never opened");
    driver.Frame();
  }
  // Leaving a fight counts as well as loading one: a new fight must not begin halfway through
  // either.
  if (!driver.RunUntil([] { return !IsLoadingFight() && !BattleExit::IsLeaving(); }, kPatience))
    throw CommandError("a fight is still loading");
}

void CheckFighter(int id) {
  if (!ConfigDataManager::configFighter->GetRecord(id)) throw CommandError("there is no fighter {}", id);
}

/// Stages count from 0. By default, the next one to be won.
const StoryModeMission& TakeStage(Arguments& arguments) {
  const std::vector<StoryModeMission>& stages = GlobalInfo::I()->GetConfigStoryMode().Data;
  const int last = static_cast<int>(stages.size()) - 1;
  // With ten stages, a progress of 10 is held to 9. With no stages at all, last is -1 and the
  // check below throws.
  const int id =
      arguments.Left() > 0 ? arguments.Integer() : std::min(GameData::I()->GetStoryModeProgress(), last);
  if (id < 0 || id > last) throw CommandError("there is no stage {}; they run from 0 to {}", id, last);
  return stages[id];
}

bool CanFightersAct() {
  // Current has to come before the character is used, as it proves that the manager and both
  // characters exist. A fighter that is built but still in the null state can't act yet.
  return !IsLoadingFight() && FightState::Current() &&
         BattleManager::I()->PlayerInfo.CurrentCharacter()->stateID() != StateID::NullStateID;
}

/// An opponent of -1 is the stage's own, or outside the story a random one.
void Fight(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const GameMode mode =
      *ParseEnum<GameMode>(arguments.OneOf({"VERSUS", "TOURNAMENT", "SURVIVAL", "TRAINING", "STORY"}));
  const int player = arguments.Integer();
  int opponent = arguments.Integer();
  FinishStartUp(driver);
  CheckFighter(player);
  if (opponent != -1) CheckFighter(opponent);
  if (mode == GameMode::STORY) {
    const StoryModeMission& stage = TakeStage(arguments);
    // The stage is passed by address, which works because TakeStage returns a reference into the
    // config's own list and not a copy.
    StoryModeMenuNew::SetNextMission(&stage);
    if (opponent == -1) opponent = stage.CharacterIds.at(0);
  }

  GameData::I()->SetCurrentGameMode(mode);
  GameManager::I()->P1FighterID = {player};
  GameManager::I()->P2FighterID = {opponent};
  // As the game goes into a fight: a fight under way is left first.
  if (!World::Current().FindScene(GlobalInfo::BattleSceneName)) CanvasManager::PopAllLayer(eUILayer::Popup);
  // The fight before may have left time stopped or slowed.
  Time::SetScale(1);
  // Remembers the old battle scene, if there is one. Until that is gone, its fighters would pass
  // CanFightersAct and the command would end before the new fight had begun.
  const Ref<Scene> before = World::Current().FindScene(GlobalInfo::BattleSceneName);
  PreBattleMenu::Open();
  const auto started = [&before] { return !before && CanFightersAct(); };
  if (!driver.RunUntil(started, kPatience)) throw CommandError("the fight never started");
}

void Set(Driver& /*driver*/, Arguments& arguments, Reply& /*reply*/) {
  const bool isPlayer = arguments.OneOf({"p1", "p2"}) == "p1";
  const std::string what = arguments.OneOf({"hp", "ki", "x", "y"});
  // Also guards the pointers followed below.
  if (!FightState::Current()) throw CommandError("no fight is built");
  const BattleManager& battle = *BattleManager::I();
  BaseCharacter& fighter = *(isPlayer ? battle.PlayerInfo : battle.NPCInfo).CurrentCharacter();
  if (what == "hp") return fighter.SetHP(arguments.Integer());

  const auto value = static_cast<float>(arguments.Number());
  if (what == "ki") return fighter.SetKI(value);
  // Starts from the present position, so that setting one coordinate keeps the other.
  Vec2 position = fighter.Position();
  (what == "x" ? position.x : position.y) = value;
  fighter.SetPosition(position);
}

void SwitchBot(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  // Static, so that the bot plays on after this command has returned.
  static std::optional<Bot> bot;
  if (arguments.OneOf({"on", "off"}) == "on") {
    // Replaces a bot that is already on, so saying "on" twice still leaves one.
    bot.emplace(driver);
  } else {
    bot.reset();
    // Called whether or not a bot was on.
    Bot::Rest();
  }
}

}  // namespace

ZEN_COMMANDS({"fight", "MODE P1 P2 [STAGE]", Fight}, {"set", "p1|p2 hp|ki|x|y VALUE", Set},
             {"bot", "on|off", SwitchBot});

}  // namespace zen
