/*
 * Builds the tour once, as a fixed list of legs whose scripts are joined from literals and a few
 * shared fragments. Tour hands out one constant list, so its callers see the same legs in the same
 * order and may refer to a leg by its position. The scripts are plain text here: the driver plays
 * them, and the judge splits them into commands again to match each with its reply.
 */
#include "fuzz/Tour.h"

namespace zen {
namespace {

// Each fragment ends with a line break, so that whatever is joined on starts a new command. This
// one opens every veteran's script, and the judge reads a failure of that first command as a
// failed launch unless MainMenu is listed as open.
constexpr const char* kMainMenu = "until MainMenu\nwait 1\n";
/// From the fight button until the fighters can act.
constexpr const char* kFight = "tap FightButton\nuntil PreBattle\nuntil BattleMenu\nwait 4\n";
constexpr const char* kCollect = "until Popup/RewardPopup\nwait 2.5\ntap RewardPopup/CloseButton\n";
/// Where each leg ends, a screen must be open and some press must lead on.
constexpr const char* kLookAround = "monkey 20\n";

// The way from the main menu to the choice of fighter. Mode(3), for instance, taps StartButton,
// ModeButton3 and NextButton, then waits for ChooseFighter. It starts at the main menu, so it can
// only open a script, not continue one.
std::string Mode(int button) {
  return std::string(kMainMenu) + "tap StartButton\ntap ModeButton" + std::to_string(button) +
         "\ntap NextButton\nuntil ChooseFighter\nwait 0.5\n";
}

// The names become parts of folder names under each copy of the assets, so they must differ and
// hold no slash. The fuzzer keeps what each leg opened by its index, so the order must stay the
// same within a process.
std::vector<Leg> MakeTour() {
  // As strings, the fragments can be joined to literals with +, which two character pointers don't
  // allow.
  const std::string fight = kFight;
  const std::string collect = kCollect;
  // Fights are cut short by setting a fighter's hp to 0: p2's leads to the winning screens and
  // p1's to the losing ones. The steps lean on the screen that the step before left open, so a
  // step put in between must return to that screen.
  std::vector<Leg> legs{
      {"first-launch", false,
       "until BattleMenu\nwait 3\npad 1 0\nwait 2\npad 0 0\nwait 2\n"
       "press ATK\nwait 0.5\npress ATK\nwait 0.5\npress ATK\nwait 0.5\npress ATK\nwait 2\n"
       "hold KI\nwait 1\nrelease KI\nwait 0.5\nhold KI\nwait 1\nrelease KI\nwait 2\n"
       "hold BLOCK\nwait 2.5\nrelease BLOCK\nwait 3\npress ULTIMATE\nuntil Popup/MessagePopup 20\nwait 0.5\n"
       "tap ButtonOk\nwait 1\nset p2 hp 0\nuntil Popup/WinStoryPopup\nwait 2\ntap ExitButton\n" +
           collect +
           "until MainMenu\nwait 3\n"
           "tap PromoBonusButton\nuntil Popup/DailyGiftPopup\nwait 1\ntap ButtonClaim\n" +
           collect +
           "wait 3\ntap CasinoButton\nuntil CasinoMenu\nwait 3\ntap FreeButton\nwait 15\nback\nwait 3\nback\n"
           "wait 3\ntap BackButton\nuntil MainMenu\n"},
      {"versus", true,
       Mode(1) + fight + "set p2 hp 0\nuntil Popup/WinPopup\nwait 1\ntap ButtonNormal\n" + collect +
           "until ChooseFighter\nwait 1\n" + fight +
           "set p1 hp 0\nuntil Popup/LosePopup\nwait 1\ntap ButtonReborn\nwait 6\n"
           "set p1 hp 0\nuntil Popup/LosePopup\nuntil ChooseFighter\nwait 1\n"
           "tap SuggestCharacterPopup/BackButton\nwait 1\n"
           // A free trial of a locked fighter, named by its id: where it stands in the grid depends on the
           // roster, which a valid edit may shorten.
           "fight VERSUS 5 -1\nwait 4\n"
           "set p2 hp 0\nuntil Popup/WinPopup\nuntil Popup/FighterMessagePopup\nwait 0.5\nback\nwait 1\n"
           "tap ButtonNormal\n" +
           collect + "until ChooseFighter\n"},
      {"story", true,
       std::string(kMainMenu) +
           "tap StartButton\ntap NextButton\nuntil StoryModeMenuNew\nwait 1\n"
           "tap NextButton\nuntil ChooseFighter\nwait 0.5\n" +
           fight + "set p2 hp 0\nuntil Popup/WinStoryPopup\nwait 1\ntap ExitButton\n" + collect +
           "until StoryModeMenuNew\nwait 1\ntap NextButton\nuntil ChooseFighter\nwait 0.5\n" + fight +
           "set p1 hp 0\nuntil Popup/LosePopup\nwait 1\ntap ButtonButtonFastForward\nuntil "
           "StoryModeMenuNew\n"},
      {"tournament", true,
       Mode(2) + "tap FightButton\nuntil TournamentMenu\nwait 1\nback\nuntil GameModeMenu\nwait 0.5\n"
                 "tap NextButton\nuntil TournamentMenu\nwait 1\n"
                 "tap NextButton\nwait 0.5\ntap BoosterPopup/NextButton\nuntil BattleMenu\nwait 4\n"
                 "set p2 hp 0\nuntil TournamentMenu\nwait 1\n"
                 "tap NextButton\nwait 0.5\ntap BoosterPopup/NextButton\nuntil BattleMenu\nwait 4\n"
                 "set p1 hp 0\nuntil Popup/LosePopup\nuntil TournamentMenu\nwait 1\n"
                 "tap SuggestCharacterPopup/BackButton\nwait 1\ntap QuitButton\nwait 1\n"},
      {"survival", true,
       Mode(3) + fight +
           "set p2 hp 0\nwait 1.5\nset p1 hp 0\nuntil Popup/LosePopup\nuntil Popup/WinPopup\n"
           "wait 0.5\ntap ButtonNormal\n" +
           collect + "until ChooseFighter\n"},
      {"training", true,
       Mode(4) + fight +
           "tap PauseButton\nuntil Popup/PausePopup\nwait 0.5\ntap ButtonHelp\nwait 0.5\n"
           "back\nwait 0.5\nback\nwait 0.5\ntap PauseButton\nwait 0.5\ntap ButtonExit\nwait 3\n"},
      {"meta", true,
       std::string(kMainMenu) +
           "tap SettingButton\nuntil Popup/SettingPopup\nwait 0.5\nback\nwait 0.5\n"
           "push Popup/RatePopup\nwait 0.5\ntap ButtonNo\nwait 0.5\n"
           "tap DailyTask\nuntil Popup/DailyTaskPopup\nwait 1\nback\nwait 0.5\n"
           "tap PromoBonusButton\nuntil Popup/DailyGiftPopup\nwait 1\ntap ButtonClaim\n" +
           collect +
           "wait 1\ntap ShopButton\nwait 1\ntap TabButton1\nwait 1\nback\nwait 1\n"
           "tap CasinoButton\nuntil CasinoMenu\nwait 1\ntap FreeButton\nwait 15\nback\nwait 3\nback\nwait 3\n"
           "tap BackButton\nuntil MainMenu\n"},
  };
  // Added here rather than in each script, so that no leg can lack it. Without it, a leg whose
  // last command succeeded would pass even if that left a screen with no way on.
  for (Leg& leg : legs) leg.script += kLookAround;
  return legs;
}

}  // namespace

const std::vector<Leg>& Tour() {
  // Made on the first call and kept until the program ends, so references to its legs stay valid.
  // Being constant, it is read by the worker threads without a lock.
  static const std::vector<Leg> tour = MakeTour();
  return tour;
}

}  // namespace zen
