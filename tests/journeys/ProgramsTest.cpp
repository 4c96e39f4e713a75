#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "support/Process.h"

namespace zen {
namespace {

using testing::HasSubstr;

TEST(ProgramsTest, TheGameExplainsItselfAndWhyItCannotStart) {
  struct Case {
    const char* command;
    bool succeeds;
    const char* says;
  };
  const Case cases[] = {
      {"zentrova --help", true, "--fullscreen"},
      {"zentrova --version", true, "zentrova 1."},
      {"zentrova --turbo", false, "Usage:"},
      {"zentrova --help", true, "each side from 64 to 8192 pixels"},
      {"zentrova --size 1280", false, "--size: 1280 should be WxH, with each side from 64 to 8192"},
      {"zentrova --size 10x10", false, "--size: 10x10 should be WxH, with each side from 64 to 8192"},
      {"env -i \"$(command -v zentrova)\" --data-dir data", false, "no display"},
      {"zentrova --data-dir data --settings lost.yaml", false, "lost.yaml"},
      {"zentrova-drive --now 2027-02-30T10:00:00Z", false, "--now"}};
  for (const auto& [command, succeeds, says] : cases) {
    const ProgramResult result = RunProgram(command);
    EXPECT_EQ(result.status == 0, succeeds) << command;
    EXPECT_THAT(result.output + result.log, HasSubstr(says)) << command;
  }
}

TEST(ProgramsTest, TheGameReadsTheAssetsItIsGivenOrThatStandBesideItAndNoOthers) {
  struct Case {
    const char* command;
    bool succeeds;
    const char* says;
  };
  // An installed copy: the driver with assets of its own beside it, whose loading page says something else.
  const std::string install = fmt::format(
      "mkdir game && cp \"$(command -v zentrova-drive)\" game && cp -r '{}' game/assets && "
      "sed -i s/LOADING/UNPACKING/ game/assets/UI/Common/Cover.yaml && ",
      Assets::Root().string());
  const Case cases[] = {
      {"zentrova-drive --help", true, "--assets DIR"},
      {"game/zentrova-drive", true, "UNPACKING..."},
      {"zentrova-drive --assets game/assets", true, "UNPACKING..."},
      {"rm game/assets/layers.yaml && game/zentrova-drive", false,
       "/game/assets can't be used, because it has no layers.yaml"},
      {"zentrova-drive --assets nowhere", false,
       "the assets folder nowhere can't be used, because it doesn't exist"},
      {"zentrova --data-dir data --assets nowhere", false, "the assets folder nowhere can't be used"},
  };
  for (const auto& [command, succeeds, says] : cases) {
    const ProgramResult result = RunProgram(install + command, "wait 1\nstate\n");
    EXPECT_EQ(result.status == 0, succeeds) << command;
    EXPECT_THAT(result.output + result.log, HasSubstr(says)) << command;
  }
}

/// Damages one file of a copy of the assets and starts the driver that reads them, with sound.
ProgramResult StartDamaged(const char* file, const char* damage, const char* script) {
  return RunProgram(
      fmt::format("cp \"$(command -v zentrova-drive)\" . && cp -r '{}' assets && {} assets/{} && "
                  "./zentrova-drive --sound",
                  Assets::Root().string(), damage, file),
      script);
}

TEST(ProgramsTest, AFileTheGameCannotStartWithoutIsNamedWithItsLineAndTheDriverStopsAtOnce) {
  struct Case {
    const char* file;
    const char* damage;  // a command that is given the file
    const char* says;
  };
  const Case cases[] = {
      {"DataTable/ConfigFighter.yaml", "truncate -s 0", "DataTable/ConfigFighter.yaml: the file is empty"},
      {"DataTable/ConfigAI.yaml", "sed -i s/^records:/recordz:/",
       "DataTable/ConfigAI.yaml:19: recordz: unknown key"},
      {"DataTable/ConfigBattleMap.yaml", "rm", "DataTable/ConfigBattleMap.yaml: no such asset"},
      {"DataTable/ConfigAI.yaml", "sed -i /^primaryKeyName:/d",
       "DataTable/ConfigAI.yaml: its primaryKeyName, '', names no whole-number field of its records"},
      {"DataTable/ConfigFighter.yaml", "sed -i /^primaryKeyName:/d",
       "DataTable/ConfigFighter.yaml: its primaryKeyName, '', names no whole-number field of its records"},
      {"DataTable/ConfigDailyMission.yaml", "truncate -s 300",
       "DataTable/ConfigDailyMission.yaml:6: end of map flow"},
      {"scenes/Boot.yaml", "truncate -s 0", "scenes/Boot.yaml: the file is empty"},
      {"scenes/Main.yaml", "sed -i s/GlobalInfo:/Global:/", "scenes/Main.yaml:5: Global: unknown behaviour"},
      {"scenes/Main.yaml", "sed -i /_ConfigStoryMode:/d",
       "scenes/Main.yaml:5: GlobalInfo: _ConfigStoryMode is required, but not set"},
      // What the launch goes on through, without which it would wait for ever.
      {"scenes/Boot.yaml", "sed -i 's/, QuillonPlayerFilter: {}//'",
       "scenes/Boot.yaml: no object has a QuillonPlayerFilter"},
      {"scenes/Main.yaml", "sed -i '/name: GameManager/d'", "scenes/Main.yaml: no object has a GameManager"},
      {"scenes/Main.yaml", "sed -i 's/, GameTracking: {}//'",
       "scenes/Main.yaml: no object has a GameTracking"},
      {"scenes/Main.yaml", "sed -i '/GameAds:/d'", "scenes/Main.yaml: no object has a GameAds"},
      {"scenes/Main.yaml", "sed -i '/name: MainThreadDispatcher/d'",
       "scenes/Main.yaml: no object has a MainThreadDispatcher"},
      {"scenes/Main.yaml", "sed -i /_ConfigDailyReward:/d",
       "scenes/Main.yaml:5: GlobalInfo: _ConfigDailyReward is required, but not set"},
      {"UI/MainMenu.yaml", "truncate -s 0", "UI/MainMenu.yaml: the file is empty"},
      {"DataTable/ConfigStoryMode.yaml", "truncate -s 0",
       "DataTable/ConfigStoryMode.yaml: the file is empty"},
      {"settings.yaml", "truncate -s 0", "settings.yaml: the file is empty"},
      // What the main menu's tiles rely on: the row that places them, the marks that a tutorial points at.
      {"UI/MainMenu.yaml", "sed -i '/^    Layout: {spacing: 22}$/d'",
       "UI/MainMenu.yaml:7: CasinoButton: the row 'Tiles' needs a Layout to place its tiles"},
      {"UI/MainMenu.yaml", "sed -i '/^        TutorialButton: {}$/d'",
       "UI/MainMenu.yaml:7: CasinoButton: 'CasinoButton' needs a TutorialButton, which a tutorial points at"},
      // Pictures that screens index.
      {"scenes/Main.yaml", "sed -i 's|, ui/kit/node-lost]|]|'",
       "scenes/Main.yaml:19: TournamentNodeStatus: has 2 entries, and 3 are needed"},
      {"scenes/Main.yaml", "sed -i 's|, ui/icons/fighter]|]|'",
       "scenes/Main.yaml:16: RewardIcon: has 2 entries, and 3 are needed"},
      // The main menu's own buttons, the buttons that every screen shares, and the art they are drawn from.
      {"UI/Common/SlabButton.yaml", "truncate -s 0", "UI/Common/SlabButton.yaml: the file is empty"},
      {"UI/Common/Pressable.yaml", "truncate -s 0", "UI/Common/Pressable.yaml: the file is empty"},
      {"art/ui/kit.svg", "truncate -s 0", "art/ui/kit.svg:1: expected <svg> and </svg>"},
      {"art/ui/icons.svg", "rm", "art/ui/icons.svg: no such file"},
      // A shared file that loses a line is named itself, not only the line of the main menu that uses it.
      {"UI/Common/Pressable.yaml", "sed -i /^Button:/d",
       "UI/Common/Pressable.yaml:2: UIButtonScaleOnTouch: it needs a Button beside it"},
      {"UI/Main/Tile.yaml", "sed -i /^params:/d", "UI/Main/Tile.yaml:6: icon: there is no parameter 'icon'"},
      {"UI/Main/Tile.yaml", "sed -i /^extends:/d", "made from UI/Main/Tile.yaml:2"},
      {"skeletons/fighter.yaml", "rm", "skeleton: skeletons/fighter.yaml: no such asset"},
  };
  for (const auto& [file, damage, says] : cases) {
    const ProgramResult result = StartDamaged(file, damage, "until MainMenu\nstate\n");
    EXPECT_EQ(result.status, 1) << file;
    EXPECT_THAT(result.output, testing::MatchesRegex(R"((\{"ok":false,"error":"[^"]+"\}.)+)")) << file;
    // The notice names the damaged file, maybe after the place that used it.
    EXPECT_THAT(result.output, testing::ContainsRegex(fmt::format("the game can't start: [^\"]*{}", says)))
        << file;
    EXPECT_THAT(result.log, testing::ContainsRegex(fmt::format("The game can't start: [^\n]*{}", says)))
        << file;
  }
}

TEST(ProgramsTest, WhatLeavesSomethingToPlayStartsWithoutWhatItLostAndOneErrorNamingIt) {
  struct Case {
    const char* file;
    const char* shows;  // a text on the screen at the end
    const char* damage = "truncate -s 0";
  };
  // A new player's first launch goes through the tutorial's fight when it can be shown, and to the menus when
  // it can't, or when that fight can't be built.
  constexpr const char* kTutorial = "ROZA";
  constexpr const char* kMenus = "PLAY";
  const Case cases[] = {
      {"sounds/back.yaml", kTutorial},
      {"sounds/click.yaml", kTutorial},
      {"sounds/fight.yaml", kTutorial},
      {"sounds/knockout.yaml", kTutorial},
      {"sounds/menu-theme.yaml", kTutorial},
      {"sounds/battle-theme.yaml", kTutorial},
      {"sounds/star.yaml", kTutorial},
      {"sounds/beep.yaml", kTutorial},
      {"sounds/ready.yaml", kTutorial},
      {"sounds/choose.yaml", kTutorial},
      {"sounds/long-beep.yaml", kTutorial},
      {"sounds/punch.yaml", kTutorial},
      {"art/ui/logo.svg", kTutorial},
      {"UI/Common/Logo.yaml", kTutorial},
      {"UI/Common/Rays.yaml", kTutorial},
      {"UI/Common/Shine.yaml", kTutorial},
      {"UI/Vistas/Rooftops.yaml", kTutorial},
      {"UI/Main/Notice.yaml", kTutorial},
      {"UI/Main/Promo.yaml", kTutorial},
      {"skins/Roza.yaml", kMenus},
      {"skins/Brannoch.yaml", kMenus},
      {"skins/Voskaren.yaml", kTutorial},
      {"UI/Tutorial/Overlay.yaml", kMenus},
      {"UI/Tutorial/Hand.yaml", kMenus},
      {"UI/Tutorial/Hand.yaml", kMenus, "sed -i /states:/d"},
      {"UI/Tutorial/Message.yaml", kMenus},
      {"DataTable/Modes/Versus.yaml", kTutorial},
      {"DataTable/ConfigDailyReward.yaml", kTutorial},
      {"DataTable/ConfigStoryBonus.yaml", kTutorial},
      {"FrameworkGlobalConfig.yaml", kTutorial},
      {"CharacterInfo/Base/Fighter.yaml", kMenus},
      // The tutorial's fight is the first stage.
      {"DataTable/ConfigStoryMode.yaml", kMenus, "sed -i '/^Data:/,$c Data: []'"},
      // A file that isn't there is damaged as one that can't be read.
      {"sounds/choose.yaml", kTutorial, "rm"},
      {"skins/Roza.yaml", kMenus, "rm"},
      {"DataTable/Modes/Tournament.yaml", kTutorial, "rm"},
      // A bonus without its stars would be free, so the star bonus is off.
      {"DataTable/ConfigStoryBonus.yaml", kTutorial, "sed -i /^StarRequirement:/d"},
      // Music given as a list is named by its line, and is silence.
      {"Audio/BGMusic.yaml", kTutorial, "sed -i 's/menuMusic: menu-theme/menuMusic: [menu-theme]/'"},
      // Without ads, and without the clock that starts a new day of daily tasks.
      {"scenes/Main.yaml", kTutorial, "sed -i '/HouseAds: {}/d'"},
      {"scenes/Main.yaml", kTutorial, "sed -i '/name: TimeServer/d'"},
      {"scenes/Main.yaml", kMenus, "sed -i '/name: TutorialManager/d'"},
  };
  for (const auto& [file, shows, damage] : cases) {
    const ProgramResult result = StartDamaged(file, damage, "until MainMenu\nwait 2\nstate\n");
    EXPECT_EQ(result.status, 0) << file << '\n' << result.output << result.log;
    EXPECT_THAT(result.output, HasSubstr(fmt::format("\"{}\"", shows))) << file;
    EXPECT_THAT(result.log, testing::StartsWith(fmt::format("error: {}", file))) << file;
    EXPECT_EQ(result.log.find("error:", 1), std::string::npos) << file << '\n' << result.log;
  }
}

TEST(ProgramsTest, WithNoSoundDeviceOnlyTheGameSaysSo) {
  // With no sound configuration at all, the sound libraries find no device on any machine.
  const ProgramResult result = RunProgram(
      "env -i ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null \"$(command -v zentrova)\" --data-dir data");
  EXPECT_THAT(result.log, HasSubstr("There is no sound device, so the game runs silent\n"));
  EXPECT_THAT(result.log, testing::Not(testing::ContainsRegex("ALSA|AL lib"))) << result.log;
}

TEST(ProgramsTest, TheDriverAnswersEveryCommandAndFailsIfOneDid) {
  const ProgramResult result = RunProgram(
      "zentrova-drive", "# a note\nfly\nwait\nwait soon\n\ntap Nothing\nshot no/such/folder.png\nwait 0.1\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.output, testing::MatchesRegex(R"((\{"ok":false,"error":"[^"]+"\}.){5}\{"ok":true\}.)"));
  EXPECT_EQ(RunProgram("zentrova-drive", "wait 0.1\n").status, 0);
}

TEST(ProgramsTest, OneSeedGivesOneRunDownToThePixels) {
  const std::string script =
      "until MainMenu\nwait 1\nstate\nwidgets\nfight VERSUS 1 16\nbot on\nwait 8\nstate\nshot a.png\n";
  const auto run = [&script](int seed) {
    const ProgramResult result =
        RunProgram(fmt::format("zentrova-drive --seed {} && cksum a.png", seed), script);
    EXPECT_EQ(result.status, 0) << result.output << result.log;
    return result.output;
  };
  const std::string first = run(5);
  EXPECT_EQ(run(5), first);
  EXPECT_NE(run(6), first);
}

TEST(ProgramsTest, AFightRunsTheSameWhetherOrNotItIsDrawn) {
  const auto stateAfter = [](const std::string& command) {
    const std::string script =
        "until MainMenu\nfight VERSUS 1 16\nbot on\nwait 3\n" + command + "\nwait 5\nstate\n";
    return RunProgram("zentrova-drive --size 320x180 | tail -n 1", script).output;
  };
  // A fight runs at 45 frames a second.
  EXPECT_THAT(stateAfter("bench 90"), testing::AllOf(HasSubstr("\"hp\""), stateAfter("wait 2")));
}

}  // namespace
}  // namespace zen
