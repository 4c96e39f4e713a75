/*
 * Damages one asset at a time and checks what the player is left with. A screen that lacks a
 * needed part or a way out must not open: the screen below stays usable, the log names the damaged
 * file, and where the player asked for the screen, a notice appears. Damage to a mere backing must
 * only cost the backing. The tests share one order: start the game, damage the asset, open the
 * main menu, then ask for the screen. The parameter tables hold the damage and the error it must
 * cause.
 */
#include "framework/popups/MessagePopup.h"
#include "framework/ui/DamageNotice.h"
#include "support/Breakage.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

/// One screen's file damaged in a private copy of the assets, the screen that it breaks, and the error.
struct BrokenScreen {
  // Becomes the end of the test's name, so it must be unique in its table and made of letters,
  // digits and underscores.
  const char* name;
  const char* file;
  // Has to match the text of the file exactly, spaces and line breaks included, so an edit of the
  // asset may call for an edit here.
  const char* replace;
  // Empty where the damage is that the text is missing.
  const char* with;
  // The name without folder or extension; the test builds UI/<screen>.yaml from it for the
  // expected error. It can differ from the damaged file, which is often a shared part.
  const char* screen;
  // Only a piece of the message, found anywhere in the log.
  const char* error;
  /// A damaged file that is read itself reports itself too.
  int errors = 1;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const BrokenScreen& broken, std::ostream* out) { *out << broken.name; }

class BrokenScreenTest : public JourneyTest, public testing::WithParamInterface<BrokenScreen> {
 protected:
  // The damage is done once the game exists and before the main menu opens, so the body starts on
  // a working main menu with the broken asset in place.
  void SetUp() override {
    Game();
    const BrokenScreen& broken = GetParam();
    Break({broken.name, broken.file, broken.replace, broken.with, broken.error});
    OpenMainMenu();
  }
};

// Each of these opened half built, and its code then followed a part that wasn't there.
TEST_P(BrokenScreenTest, IsNotOpenedAndTheScreenBelowStaysUsable) {
  const Strings before = Screens();
  // The screen is asked for twice, yet the log is taken only once, after both. The count of lines
  // below therefore also proves that the second refusal doesn't repeat the error.
  EXPECT_EQ(CanvasManager::Push(GetParam().screen), nullptr);
  Play("wait 0.5\nback\nwait 0.5");
  EXPECT_EQ(CanvasManager::Push(GetParam().screen), nullptr);
  const std::string logged = errors.Take();
  // An error ends in one line break, so counting those counts the errors. It is 1, or 2 where a
  // damaged file is read itself and complains as well.
  EXPECT_EQ(std::ranges::count(logged, '\n'), GetParam().errors) << logged;
  EXPECT_THAT(logged, testing::HasSubstr(GetParam().error));
  EXPECT_THAT(logged, testing::HasSubstr(fmt::format("so UI/{}.yaml can't be built", GetParam().screen)));

  // The back key asked the main menu whether to quit.
  Strings expected = before;
  expected.emplace_back("Popup/MessagePopup");
  EXPECT_EQ(Screens(), expected);
  // Answering the question and opening an undamaged popup shows that the refused screen left
  // nothing behind that blocks input.
  Play("tap ButtonNo\nwait 0.5\npush Popup/SettingPopup\nwait 0.5");
  // The question has closed, so the settings take its place at the end of the list and the screens
  // below are unchanged.
  expected.back() = "Popup/SettingPopup";
  EXPECT_EQ(Screens(), expected);
  EXPECT_EQ(errors.Take(), "");
}

// The prefix is left empty, and the function at the end takes the test's name from the row. The
// rows cover missing files, wrong types, required fields, missing sizes and layouts, and lists
// that are too short. An example of the last: cutting the final stage from the story map leaves 5
// entries where 6 are needed.
INSTANTIATE_TEST_SUITE_P(
    , BrokenScreenTest,
    testing::Values(
        BrokenScreen{"WinWithoutIconButton", "UI/Common/VideoButton.yaml", "UI/Common/IconButton",
                     "UI/Common/Gone", "Popup/WinPopup",
                     "UI/Common/VideoButton.yaml:2: extends: UI/Common/Gone.yaml: no such asset"},
        BrokenScreen{"CasinoWithoutPlusButton", "UI/CasinoMenu.yaml", "UI/Casino/PlusButton",
                     "UI/Casino/Gone", "CasinoMenu", "use: UI/Casino/Gone.yaml: no such asset"},
        BrokenScreen{"TournamentWithAnUnreadableButton", "UI/Common/RedButton.yaml", "", "nonsense: [\n",
                     "TournamentMenu",
                     "UI/TournamentMenu.yaml:8: QuitButton: UI/Common/RedButton.yaml:3: end of sequence flow "
                     "not found",
                     2},
        BrokenScreen{"StoryMapWithoutItsDots", "UI/StoryModeMenuNew.yaml", "NormalSprite: ui/kit/dot,",
                     "NormalSprite: ui/kit/gone,", "StoryModeMenuNew", "there is no Sprite 'ui/kit/gone'"},
        BrokenScreen{"ChooseFighterWithCellsOfWrongTypes", "UI/Fighters/Cell.yaml", "FighterAvatar: Face",
                     "FighterAvatar: [1, 2]", "ChooseFighter",
                     "UI/Fighters/Cell.yaml:6: FighterAvatar: expected the name of an object"},
        BrokenScreen{"ChooseFighterWithoutABuyButton", "UI/ChooseFighter.yaml", "{ZENIE: BuyButton0,",
                     "{ZENIE: Nowhere,", "ChooseFighter",
                     "UI/ChooseFighter.yaml:90: ZENIE: there is no object or template 'Nowhere'"},
        BrokenScreen{"MissionsWithoutAClaimButton", "UI/Daily/Mission.yaml", "use: UI/Common/GoldButton",
                     "use: UI/Common/Gone", "Popup/DailyTaskPopup",
                     "UI/Daily/Mission.yaml:18: use: UI/Common/Gone.yaml: no such asset"},
        BrokenScreen{"HelpWithoutAWayOut", "UI/Popup/ControlPopup.yaml", "{BackButton: BackButton}", "{}",
                     "Popup/ControlPopup", "BackButton is required"},
        BrokenScreen{"RateWithoutAWayOut", "UI/Popup/RatePopup.yaml", "ButtonNo: ButtonNo, ", "",
                     "Popup/RatePopup", "ButtonNo is required"},
        BrokenScreen{"CasinoWithoutItsColumn", "UI/CasinoMenu.yaml",
                     "    Layout: {direction: Column, spacing: 14}\n", "", "CasinoMenu",
                     "UI/CasinoMenu.yaml:7: FreeButton: the column 'Controls' needs a Layout"},
        BrokenScreen{"CasinoWithoutItsZenieShop", "UI/CasinoMenu.yaml", "  buyCoinButton: buyCoinButton\n",
                     "", "CasinoMenu", "CasinoMenu: buyCoinButton is required"},
        // A base or a part that is gone is named as the file, first, and with nothing that only it explained.
        BrokenScreen{"ModesWithoutTheirPage", "UI/GameModeMenu.yaml", "extends: UI/Common/Page",
                     "extends: UI/Common/Gone", "GameModeMenu",
                     "error: UI/GameModeMenu.yaml:1: extends: UI/Common/Gone.yaml: no such asset, so"},
        BrokenScreen{"ChooseFighterWithoutItsBoosters", "UI/ChooseFighter.yaml", "use: UI/Fighters/Booster",
                     "use: UI/Fighters/Gone", "ChooseFighter",
                     "error: UI/ChooseFighter.yaml:68: use: UI/Fighters/Gone.yaml: no such asset;"},
        BrokenScreen{"ShopWithoutTheOwnedMark", "UI/Shop/FighterCard.yaml", "  UnlockedObject: Owned\n", "",
                     "ShopMenu", "ShopCharacterItem: UnlockedObject is required"},
        // Lists and maps that code indexes: the library's own words named no file.
        BrokenScreen{"ShopWithoutACasinoPrice", "UI/Shop/FighterCard.yaml", "    CASINO: BuyCasino/Label\n",
                     "", "ShopMenu", "UI/Shop/FighterCard.yaml:6: PriceText: has no entry for CASINO"},
        BrokenScreen{"ChooseFighterWithoutACasinoPrice", "UI/ChooseFighter.yaml",
                     "CASINO: BuyButton5/Label, ", "", "ChooseFighter",
                     "UI/ChooseFighter.yaml:91: PriceText: has no entry for CASINO"},
        BrokenScreen{"StoryMapAStageShort", "UI/StoryModeMenuNew.yaml", ", {at: [672, 24]}]", "]",
                     "StoryModeMenuNew",
                     "UI/StoryModeMenuNew.yaml:5: Items: has 5 entries, and 6 are needed"},
        BrokenScreen{"ModeCardsWithoutASize", "UI/Main/ModeCard.yaml", "size: [330, 560]\n", "",
                     "GameModeMenu", "has no size, so nothing could press it"},
        BrokenScreen{"ModesACardShort", "UI/GameModeMenu.yaml",
                     "          - {vista: Dunes, emblem: training, fighter: Ruda, pan: [-330, 0]}\n", "",
                     "GameModeMenu", "UI/GameModeMenu.yaml:4: ModeButton: has 4 entries, and 5 are needed"},
        BrokenScreen{"ModesWithoutTheirRow", "UI/GameModeMenu.yaml", "    Layout: {spacing: 18}\n", "",
                     "GameModeMenu", "UI/GameModeMenu.yaml:4: ModeButton: the row 'Modes' needs a Layout"},
        BrokenScreen{"StoryMapADotShort", "UI/StoryModeMenuNew.yaml", "repeat: 6, at: [-190, 0]",
                     "repeat: 5, at: [-190, 0]", "StoryModeMenuNew",
                     "DotsManager: has 5 dots, and 6 are needed"},
        BrokenScreen{
            "ChooseFighterWithoutItsGrid", "UI/ChooseFighter.yaml",
            "        Layout: {direction: Grid, columns: 5, spacing: 20, padding: 20, fitHeight: true}\n", "",
            "ChooseFighter", "Roster: its content 'Cells' needs a Layout to place the cells"},
        BrokenScreen{"ChooseFighterWithoutItsWindow", "UI/ChooseFighter.yaml",
                     "    margin: [-1096, 292, 48, 126]\n", "", "ChooseFighter",
                     "'ChooseFighter/Roster' has no size, so nothing in it could be seen"},
        BrokenScreen{
            "StoryTableAStageShort", "DataTable/ConfigStoryMode.yaml",
            "  - {CharacterIds: [26], MapId: 5, AILevel: 9, HPScale: 1.26, DamageScale: 1.08, IsBoss: true,\n"
            "     Reward: {_Type: CHARACTER, _Amount: 26}, AlterReward: {_Type: DIAMOND, _Amount: 30}}\n",
            "", "StoryModeMenuNew", "DataTable/ConfigStoryMode.yaml has 35 stages, and its 6 pages show 36"},
        BrokenScreen{"StoryTableAStageWithoutItsOpponent", "DataTable/ConfigStoryMode.yaml",
                     "{CharacterIds: [26], MapId: 5", "{CharacterIds: [], MapId: 5", "StoryModeMenuNew",
                     "DataTable/ConfigStoryMode.yaml: stage 36 has no CharacterIds"},
        BrokenScreen{"DailyGiftADayShort", "UI/Popup/DailyGiftPopup.yaml", ", Day7]", "]",
                     "Popup/DailyGiftPopup",
                     "UI/Popup/DailyGiftPopup.yaml:6: DailyGift: has 6 entries, and 7 are needed"},
        BrokenScreen{"BracketAnEntrantShort", "UI/TournamentMenu.yaml", "FighterItems: Bracket/Entrant*",
                     "FighterItems: [Bracket/Final/Entrant]", "TournamentMenu",
                     "UI/TournamentMenu.yaml:4: FighterItems: has 1 entry, and 16 are needed"},
        BrokenScreen{"BracketNodeWithoutItsPicture", "UI/TournamentMenu.yaml", "size: 64, Image: {}}",
                     "size: 64}", "TournamentMenu", "needs an Image"}),
    [](const auto& info) { return info.param.name; });

/// A backing or a decoration damaged, on the way to a screen that must still open, showing what stood on it.
struct DamagedBacking {
  const char* name;
  const char* file;
  const char* replace;
  const char* with;
  // The script that leads from the main menu to the screen, as a player would go.
  const char* taps;
  // Must be the topmost screen once the taps are done.
  const char* screen;
  // A text that stood on the damaged backing and must still be visible without it.
  const char* shown;
  /// The one error, or none.
  const char* error;
};

void PrintTo(const DamagedBacking& damaged, std::ostream* out) { *out << damaged.name; }

// Has no SetUp of its own, because here the way to the screen is part of what is tested.
class DamagedBackingTest : public JourneyTest, public testing::WithParamInterface<DamagedBacking> {};

// Each shut a screen, and so a way into play, for what was only drawn under it.
TEST_P(DamagedBackingTest, IsLeftOutAndTheScreenOpensWithWhatStoodOnIt) {
  const DamagedBacking& damaged = GetParam();
  Game();
  // The error is left empty here since some rows expect none; the whole log is compared further
  // down.
  Break({damaged.name, damaged.file, damaged.replace, damaged.with, ""});
  OpenMainMenu();
  Play(damaged.taps);
  EXPECT_EQ(Screens().back(), damaged.screen);
  EXPECT_TRUE(Shows(damaged.shown));
  // An empty string starts with its terminating zero, which reads as false, so such a row demands
  // an empty log. Otherwise the log must be exactly this one line: a second error, or the same one
  // twice, fails the test.
  EXPECT_EQ(errors.Take(), *damaged.error ? fmt::format("error: {}\n", damaged.error) : "");
  // One side has to be a std::string, as two plain pointers would be compared by address. The main
  // menu lies at the bottom, so there is no way back to try.
  if (damaged.screen == std::string("MainMenu")) return;
  Play("tap BackButton\nwait 0.5");
  EXPECT_NE(Screens().back(), damaged.screen) << "its way back works";
}

// The first tap opens the modes, the second the story map and the third the fighters, with a wait
// for the screen to settle after each.
constexpr const char* kToTheFighters =
    "tap StartButton\nwait 0.5\ntap NextButton\nwait 0.5\ntap NextButton\nwait 0.5";

INSTANTIATE_TEST_SUITE_P(
    , DamagedBackingTest,
    testing::Values(
        DamagedBacking{"ModeCardWithoutItsFace", "UI/Main/ModeCard.yaml",
                       "Image: {sprite: ui/kit/slab-night, slant: 0.08}\n", "", "tap StartButton\nwait 0.5",
                       "GameModeMenu", "TOURNAMENT", ""},
        // The mode's summary and the fighter's stats and boosters stand on plates.
        DamagedBacking{"PlateGivenTwice", "UI/Common/Plate.yaml", "size: [230, 124]\n",
                       "size: [230, 124]\nsize: [230, 124]\n", kToTheFighters, "ChooseFighter", "POWER",
                       "UI/Common/Plate.yaml:3: 'size' is given twice"},
        DamagedBacking{"PlateUnderTheModes", "UI/Common/Plate.yaml", "size: [230, 124]\n",
                       "size: [230, 124]\nsize: [230, 124]\n", "tap StartButton\nwait 0.5", "GameModeMenu",
                       "STORY MODE", "UI/Common/Plate.yaml:3: 'size' is given twice"},
        DamagedBacking{"VistaGivenTwice", "UI/Vistas/Bamboo.yaml", "scenery: bamboo\n",
                       "scenery: bamboo\nscenery: bamboo\n",
                       "tap StartButton\nwait 0.5\ntap NextButton\nwait 0.5\ntap RightArrow\nwait 0.5",
                       "StoryModeMenuNew", "CHAMPION 2: Zuru",
                       "UI/Vistas/Bamboo.yaml:3: 'scenery' is given twice"},
        // The badges on the main menu's tiles are drawn by the image that they switch.
        DamagedBacking{"BadgeWithoutItsPicture", "UI/MainMenu.yaml",
                       "use: UI/Main/Notice, CasinoNotification", "CasinoNotification", "wait 3", "MainMenu",
                       "LUCKY SPIN",
                       "UI/MainMenu.yaml:60: CasinoNotification: it needs an Image beside it, so "
                       "MainMenu/Tiles/CasinoButton/Badge is left out of UI/MainMenu.yaml"}),
    [](const auto& info) { return info.param.name; });

/// A screen that a button of the main menu asks for, damaged so that it can't open.
struct AskedFor {
  const char* name;
  // The full path, with folder and extension, since it serves both to replace the file and to find
  // its name in the log.
  const char* file;
  // Tapped to ask for the screen, and afterwards checked to be still within reach.
  const char* button;
};

void PrintTo(const AskedFor& asked, std::ostream* out) { *out << asked.name; }

class AskedForScreenTest : public JourneyTest, public testing::WithParamInterface<AskedFor> {};

// The button did nothing, and the player was told nothing.
TEST_P(AskedForScreenTest, TellsThePlayerWhoStaysWhereTheyWere) {
  Game();
  // An unclosed bracket makes the whole file unreadable, whatever the screen needs from it.
  Assets::AddFile(GetParam().file, "nonsense: [\n");
  OpenMainMenu();
  Play(fmt::format("tap {}\nwait 0.5", GetParam().button));
  EXPECT_THAT(errors.Take(), testing::HasSubstr(GetParam().file));
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_TRUE(CanTap(GetParam().button)) << "the notice lets presses through";

  // After three seconds the notice must have gone by itself. Opening the modes then shows that a
  // failed request doesn't get in the way of the next one, and that it left no error behind.
  Play("wait 3\ntap StartButton\nwait 0.5");
  EXPECT_FALSE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_THAT(Screens(), testing::ElementsAre("GameModeMenu"));
  EXPECT_EQ(errors.Take(), "");
}

// The three screens are asked for by different buttons of the main menu, so each button's own way
// of opening its screen is covered.
INSTANTIATE_TEST_SUITE_P(, AskedForScreenTest,
                         testing::Values(AskedFor{"Settings", "UI/Popup/SettingPopup.yaml", "SettingButton"},
                                         AskedFor{"Missions", "UI/Popup/DailyTaskPopup.yaml", "DailyTask"},
                                         AskedFor{"Casino", "UI/CasinoMenu.yaml", "CasinoButton"}),
                         [](const auto& info) { return info.param.name; });

using ButtonsWithoutAnAreaTest = JourneyTest;

// The rate popup opened with an OK that nothing could press.
TEST_F(ButtonsWithoutAnAreaTest, AreNoWayOutSoTheScreenIsntOpened) {
  Game();
  // Many buttons can be made from this one, so the damage sits two steps away from the popup and
  // the error has to name the whole chain.
  Break({"", "UI/Common/SlabButton.yaml", "size: [320, 112]\n", "", ""});
  OpenMainMenu();
  // Drops what was logged on the way to the main menu, so that the checks below see only the
  // popup's errors.
  errors.Take();
  // A refused Open gives null, as Push does, and the player must also be shown the notice checked
  // below.
  EXPECT_EQ(CanvasManager::Open("Popup/RatePopup"), nullptr);
  Frames();
  const std::string logged = errors.Take();
  // The semicolon separates the parts of a message, so [^;]* lets the chain of files vary but
  // keeps the match within one part.
  EXPECT_THAT(logged, testing::ContainsRegex(
                          "UI/Common/Pressable.yaml:2: Button: 'RatePopup/Buttons/ButtonNo', made from "
                          "[^;]*UI/Common/SlabButton.yaml:2[^;]*, has no size, so nothing could press it"));
  EXPECT_THAT(logged, testing::HasSubstr("so UI/Popup/RatePopup.yaml can't be built"));
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_TRUE(CanTap("StartButton"));
}

using ShopFromTheCasinoTest = JourneyTest;

// The casino closed before the shop was asked for, so a shop that couldn't open left the main menu.
TEST_F(ShopFromTheCasinoTest, LeavesThePlayerInTheCasinoWhenTheShopCantOpen) {
  Game();
  // Only the shop is unreadable; the casino and its button for buying coins stay whole.
  Assets::AddFile("UI/ShopMenu.yaml", "nonsense: [\n");
  OpenMainMenu();
  Play("tap CasinoButton\nwait 0.5\ntap buyCoinButton\nwait 0.5");
  EXPECT_THAT(errors.Take(), testing::HasSubstr("UI/ShopMenu.yaml"));
  // The order matters: the casino must still lie on top of the main menu, neither closed nor
  // opened again beneath it.
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu", "CasinoMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_TRUE(CanTap("buyCoinButton"));
}

using BrokenBoosterPopupTest = JourneyTest;

// The bracket's next match did nothing, without a word, and the tournament could not be played on.
TEST_F(BrokenBoosterPopupTest, LeavesThePlayerAtTheBracketAndSaysSo) {
  Game();
  Assets::AddFile("UI/Popup/BoosterPopup.yaml", "nonsense: [\n");
  OpenMainMenu();
  // Goes through the modes and the choice of a fighter to the bracket, where the next match asks
  // for the booster popup.
  Play("tap StartButton\ntap ModeButton2\ntap NextButton\nwait 0.5\ntap FightButton\nwait 0.5");
  // An assertion and not an expectation, because away from the bracket the next tap would press
  // some other NextButton and the rest would mean nothing.
  ASSERT_EQ(Screens().back(), "TournamentMenu");
  Play("tap NextButton\nwait 0.5");
  EXPECT_THAT(errors.Take(), testing::HasSubstr("UI/Popup/BoosterPopup.yaml"));
  EXPECT_EQ(Screens().back(), "TournamentMenu");
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  // The player can press for the match again, so the tournament isn't stuck for good.
  EXPECT_TRUE(CanTap("NextButton"));
}

using MessageWithoutAWayOutTest = JourneyTest;

// It opened with nothing to press, over a screen that it blocked.
TEST_F(MessageWithoutAWayOutTest, NeverOpensAndThePlayerIsTold) {
  Game();
  // Takes away the link to the OK button alone. The file still parses, and the other buttons keep
  // their links.
  Break({"", "UI/Popup/MessagePopup.yaml", "ButtonOk: ButtonOk, ", "", ""});
  OpenMainMenu();
  // A plain message can be closed only by its OK button, so without that it must be refused.
  MessagePopup::Show("", "Read me");
  Frames();
  EXPECT_THAT(errors.Take(),
              testing::HasSubstr("UI/Popup/MessagePopup.yaml: the screen would have no way out"));
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));

  // A question has its own way out.
  Play("back\nwait 0.5");
  // The same damaged popup opens as a question, because that is answered by ButtonNo, which is
  // still linked. Whether there is a way out thus depends on how the popup is used and not on the
  // file alone.
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu", "Popup/MessagePopup"));
  Play("tap ButtonNo\nwait 0.5");
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  // The first error was taken above, so an empty log here means that the question opened without a
  // complaint.
  EXPECT_EQ(errors.Take(), "");
}

/// Layout damage that moves a screen's buttons out of reach, and the error that names it.
struct OutOfReach {
  const char* name;
  const char* file;
  // The text to cut out; nothing is put in its place, so the layout falls back to what it is
  // without that value.
  const char* replace;
  const char* screen;
  const char* error;
};

void PrintTo(const OutOfReach& broken, std::ostream* out) { *out << broken.name; }

// The assets here still parse and have their buttons linked, so the mistake shows only once the
// screen has been laid out.
class OutOfReachTest : public JourneyTest, public testing::WithParamInterface<OutOfReach> {};

// Each screen opened, and the player was left on it with nothing said: its way out lay off the screen, under
// another button, or on a page of no size.
TEST_P(OutOfReachTest, IsNotOpenedAndThePlayerIsTold) {
  Game();
  // The empty replacement deletes the text. The name and the error are left empty, and the error
  // is looked for in the log below.
  Break({"", GetParam().file, GetParam().replace, "", ""});
  OpenMainMenu();
  // A shared file such as the page can affect other screens too, so what was logged before the
  // request is dropped.
  errors.Take();
  EXPECT_EQ(CanvasManager::Open(GetParam().screen), nullptr);
  Frames();
  EXPECT_THAT(errors.Take(), testing::HasSubstr(GetParam().error));
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  // The refused screen must be gone completely, or it would still catch the presses meant for the
  // main menu.
  EXPECT_TRUE(CanTap("StartButton"));
}

// One row for each way to lose a button: without its pivot the footer lies off the screen, without
// their anchor the tabs lie under the list of fighters, and without its margin the page has no
// size, so nothing on it could be pressed.
INSTANTIATE_TEST_SUITE_P(
    , OutOfReachTest,
    testing::Values(
        OutOfReach{
            "FooterBelowTheScreen", "UI/StoryModeMenuNew.yaml", "    pivot: [0.5, 0]\n", "StoryModeMenuNew",
            "UI/StoryModeMenuNew.yaml: 'Footer/NextButton' lies off the screen, so nothing could press "
            "it, and the screen isn't opened"},
        OutOfReach{"TabsUnderTheCards", "UI/ShopMenu.yaml", "    anchor: [0, 1]\n", "ShopMenu",
                   "UI/ShopMenu.yaml: 'TabButton1' lies under 'Heroes'"},
        OutOfReach{
            "PageOfNoSize", "UI/Common/Page.yaml", "margin: 0\n", "CasinoMenu",
            "UI/CasinoMenu.yaml:3: CasinoMenu: the screen, made from UI/Common/Page.yaml:2, has no size, "
            "so nothing on it could be pressed"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zen
