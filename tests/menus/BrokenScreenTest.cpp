#include "framework/popups/MessagePopup.h"
#include "framework/ui/DamageNotice.h"
#include "support/Breakage.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

/// One screen's file damaged in a private copy of the assets, the screen that it breaks, and the error.
struct BrokenScreen {
  const char* name;
  const char* file;
  const char* replace;
  const char* with;
  const char* screen;
  const char* error;
  /// A damaged file that is read itself reports itself too.
  int errors = 1;
};

void PrintTo(const BrokenScreen& broken, std::ostream* out) { *out << broken.name; }

class BrokenScreenTest : public JourneyTest, public testing::WithParamInterface<BrokenScreen> {
 protected:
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
  EXPECT_EQ(CanvasManager::Push(GetParam().screen), nullptr);
  Play("wait 0.5\nback\nwait 0.5");
  EXPECT_EQ(CanvasManager::Push(GetParam().screen), nullptr);
  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), GetParam().errors) << logged;
  EXPECT_THAT(logged, testing::HasSubstr(GetParam().error));
  EXPECT_THAT(logged, testing::HasSubstr(fmt::format("so UI/{}.yaml can't be built", GetParam().screen)));

  // The back key asked the main menu whether to quit.
  Strings expected = before;
  expected.emplace_back("Popup/MessagePopup");
  EXPECT_EQ(Screens(), expected);
  Play("tap ButtonNo\nwait 0.5\npush Popup/SettingPopup\nwait 0.5");
  expected.back() = "Popup/SettingPopup";
  EXPECT_EQ(Screens(), expected);
  EXPECT_EQ(errors.Take(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenScreenTest,
    testing::Values(
        BrokenScreen{"WinWithoutIconButton", "UI/Common/VideoButton.yaml", "UI/Common/IconButton",
                     "UI/Common/Gone", "Popup/WinPopup",
                     "UI/Common/VideoButton.yaml:2: extends: UI/Common/Gone.yaml: no such asset"},
        BrokenScreen{"CasinoWithoutPlusButton", "UI/CasinoMenu.yaml", "UI/Casino/PlusButton",
                     "UI/Casino/Gone", "CasinoMenu", "use: UI/Casino/Gone.yaml: no such asset"},
        BrokenScreen{
            "TournamentWithAnUnreadableButton", "UI/Common/RedButton.yaml", "", "nonsense: [\n",
            "TournamentMenu",
            "UI/TournamentMenu.yaml:49: use: UI/Common/RedButton.yaml:3: end of sequence flow not found", 2},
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
                     "ShopMenu", "ShopCharacterItem: UnlockedObject is required"}),
    [](const auto& info) { return info.param.name; });

/// A screen that a button of the main menu asks for, damaged so that it can't open.
struct AskedFor {
  const char* name;
  const char* file;
  const char* button;
};

void PrintTo(const AskedFor& asked, std::ostream* out) { *out << asked.name; }

class AskedForScreenTest : public JourneyTest, public testing::WithParamInterface<AskedFor> {};

// The button did nothing, and the player was told nothing.
TEST_P(AskedForScreenTest, TellsThePlayerWhoStaysWhereTheyWere) {
  Game();
  Assets::AddFile(GetParam().file, "nonsense: [\n");
  OpenMainMenu();
  Play(fmt::format("tap {}\nwait 0.5", GetParam().button));
  EXPECT_THAT(errors.Take(), testing::HasSubstr(GetParam().file));
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_TRUE(CanTap(GetParam().button)) << "the notice lets presses through";

  Play("wait 3\ntap StartButton\nwait 0.5");
  EXPECT_FALSE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_THAT(Screens(), testing::ElementsAre("GameModeMenu"));
  EXPECT_EQ(errors.Take(), "");
}

INSTANTIATE_TEST_SUITE_P(, AskedForScreenTest,
                         testing::Values(AskedFor{"Settings", "UI/Popup/SettingPopup.yaml", "SettingButton"},
                                         AskedFor{"Missions", "UI/Popup/DailyTaskPopup.yaml", "DailyTask"},
                                         AskedFor{"Casino", "UI/CasinoMenu.yaml", "CasinoButton"}),
                         [](const auto& info) { return info.param.name; });

using BrokenBoosterPopupTest = JourneyTest;

// The bracket's next match did nothing, without a word, and the tournament could not be played on.
TEST_F(BrokenBoosterPopupTest, LeavesThePlayerAtTheBracketAndSaysSo) {
  Game();
  Assets::AddFile("UI/Popup/BoosterPopup.yaml", "nonsense: [\n");
  OpenMainMenu();
  Play("tap StartButton\ntap ModeButton2\ntap NextButton\nwait 0.5\ntap FightButton\nwait 0.5");
  ASSERT_EQ(Screens().back(), "TournamentMenu");
  Play("tap NextButton\nwait 0.5");
  EXPECT_THAT(errors.Take(), testing::HasSubstr("UI/Popup/BoosterPopup.yaml"));
  EXPECT_EQ(Screens().back(), "TournamentMenu");
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));
  EXPECT_TRUE(CanTap("NextButton"));
}

using MessageWithoutAWayOutTest = JourneyTest;

// It opened with nothing to press, over a screen that it blocked.
TEST_F(MessageWithoutAWayOutTest, NeverOpensAndThePlayerIsTold) {
  Game();
  Break({"", "UI/Popup/MessagePopup.yaml", "ButtonOk: ButtonOk, ", "", ""});
  OpenMainMenu();
  MessagePopup::Show("", "Read me");
  Frames();
  EXPECT_THAT(errors.Take(),
              testing::HasSubstr("UI/Popup/MessagePopup.yaml: the screen would have no way out"));
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_TRUE(Shows(Quillon::UI::DamageNotice::kText));

  // A question has its own way out.
  Play("back\nwait 0.5");
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu", "Popup/MessagePopup"));
  Play("tap ButtonNo\nwait 0.5");
  EXPECT_THAT(Screens(), testing::ElementsAre("MainMenu"));
  EXPECT_EQ(errors.Take(), "");
}

}  // namespace
}  // namespace zen
