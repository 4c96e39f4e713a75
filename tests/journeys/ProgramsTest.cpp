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
      {"DataTable/ConfigDailyMission.yaml", "truncate -s 300",
       "DataTable/ConfigDailyMission.yaml:6: end of map flow"},
      {"scenes/Boot.yaml", "truncate -s 0", "scenes/Boot.yaml: the file is empty"},
      {"scenes/Main.yaml", "sed -i s/GlobalInfo:/Global:/", "scenes/Main.yaml:4: Global: unknown behaviour"},
      {"scenes/Main.yaml", "sed -i /_ConfigStoryMode:/d",
       "scenes/Main.yaml:4: GlobalInfo: _ConfigStoryMode is required, but not set"},
      {"UI/MainMenu.yaml", "truncate -s 0", "UI/MainMenu.yaml: the file is empty"},
      {"DataTable/ConfigStoryMode.yaml", "truncate -s 0",
       "scenes/Main.yaml:8: _ConfigStoryMode: DataTable/ConfigStoryMode.yaml: the file is empty"},
      {"settings.yaml", "truncate -s 0", "settings.yaml: the file is empty"},
  };
  for (const auto& [file, damage, says] : cases) {
    // A copy of the driver reads the assets beside it.
    const ProgramResult result = RunProgram(
        fmt::format(
            "cp \"$(command -v zentrova-drive)\" . && cp -r '{}' assets && {} assets/{} && ./zentrova-drive",
            Assets::Root().string(), damage, file),
        "until MainMenu\nstate\n");
    EXPECT_EQ(result.status, 1) << file;
    EXPECT_THAT(result.output, testing::MatchesRegex(R"((\{"ok":false,"error":"[^"]+"\}.)+)")) << file;
    EXPECT_THAT(result.output, HasSubstr(fmt::format("the game can't start: {}", says))) << file;
    EXPECT_THAT(result.log, HasSubstr(fmt::format("The game can't start: {}", says))) << file;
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
