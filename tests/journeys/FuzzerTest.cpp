#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/Process.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

/// Plays like the game, but each of its files, when missing, makes it fail in one way of its own. A stuck
/// command is played again with random play after it, which finds a way on unless stuck.yaml or dead.yaml is
/// missing. Every leg ends with random play too, which finds no screen when noscreen.yaml is missing, and no
/// way on in its first 20 s, but one in the next 40 s, when slow.yaml is missing. A screen that failed as it
/// was made stays open when halfopen.yaml is missing, and is closed when closed.yaml is; a behaviour that
/// failed in Start runs on when halfrunning.yaml is. With no sound device, every line of the log is an error
/// that names no file.
constexpr const char* kFakeDriver = R"(#!/bin/bash
sound=
while [ $# -gt 0 ]; do [ "$1" = --assets ] && assets=$2; [ "$1" = --sound ] && sound=1; shift; done
lacks() { [ ! -e "$assets/$1.yaml" ]; }
[ "$sound" ] || echo "error: the game runs silent" >&2
if lacks layers; then echo "error: The game can't start: $assets has no layers.yaml" >&2; exit 1; fi
first=1
status=0
while read -r command; do
  lacks crash && kill -SEGV $$
  lacks hang && exec sleep 30
  if [ $first = 1 ] && lacks launch; then
    echo "error: The game can't start: UI/MainMenu.yaml:3: there is no template 'launch'" >&2
    echo '{"ok":false,"error":"MainMenu didn'"'"'t open"}'
    exit 1
  elif [ "$command" = "wait 1" ] && lacks halfopen; then
    echo '{"ok":false,"error":"BattleMenu didn'"'"'t open; open: MainMenu, PreBattle"}'
    echo "error: PreBattleMenu on 'Canvas/UI/PreBattle' failed in OnEnable: UI/PreBattle.yaml: one short" >&2
  elif [ "$command" = "wait 1" ] && lacks closed; then
    echo '{"ok":false,"error":"BattleMenu didn'"'"'t open; open: MainMenu"}'
    echo "error: PreBattleMenu on 'Canvas/UI/PreBattle' failed in OnEnable: UI/PreBattle.yaml: one short" >&2
  elif [ "$command" = "wait 1" ] && { lacks stuck || lacks dead || lacks refused || lacks silent; }; then
    echo '{"ok":false,"error":"BattleMenu didn'"'"'t open; open: MainMenu"}'
    for name in stuck refused; do lacks $name && echo "error: $name.yaml: no such asset" >&2; done
    lacks dead && echo "error: LosePopup failed in Awake: the Button is not set" >&2
    status=1
  elif [ "${command%% *}" = monkey ] && lacks stuck; then
    echo '{"ok":false,"error":"nothing can be pressed at 40 s; open: MainMenu"}'
  elif [ "${command%% *}" = monkey ] && lacks dead; then
    echo '{"ok":false,"error":"nothing leads on at 40 s; open: Popup/LosePopup"}'
  elif [ "${command%% *}" = monkey ] && lacks noscreen; then
    echo '{"ok":false,"error":"nothing leads on at 20 s; open: "}'
  elif [ "$command" = "monkey 20" ] && lacks slow; then
    echo '{"ok":false,"error":"nothing leads on at 20 s; open: StoryModeMenuNew"}'
  else echo '{"ok":true}'; fi
  lacks unnamed && echo "error: something failed" >&2
  if [ $first = 1 ] && lacks halfrunning; then
    echo "error: BattleManager on 'Battle' failed in Start: scenes/Battle.yaml has no Camera" >&2
    echo "error: BattleManager on 'Battle' failed in OnDisable: scenes/Battle.yaml has no Camera" >&2
    echo "error: BattleManager on 'Battle' failed in routine: scenes/Battle.yaml has no Camera" >&2
  fi
  first=0
done
exit $status
)";

void WriteProgram(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
  fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add);
}

TEST(FuzzerTest, TellsEachWayARunCanGoWrongFromAFineRun) {
  const TemporaryFolder folder;
  const fs::path assets = folder.Path() / "assets";
  fs::create_directories(assets);
  for (const char* name : {"layers", "crash", "hang", "launch", "stuck", "dead", "noscreen", "silent",
                           "halfopen", "halfrunning", "closed", "refused", "unnamed", "slow", "fine"})
    std::ofstream(assets / (std::string(name) + ".yaml")) << "key: 1\n";
  WriteProgram(folder.Path() / "driver", kFakeDriver);

  const ProgramResult result =
      RunProgram(fmt::format("zentrova-fuzz --driver '{}' --assets '{}' --damage deleted --patience 1 "
                             "--report report.md; echo status $?; cat report.md",
                             (folder.Path() / "driver").string(), assets.string()));
  EXPECT_THAT(result.output, testing::HasSubstr("status 1")) << result.log;
  // Each row of the table, and each run as listed with what the fuzzer saw of it.
  for (const char* row : {
           "| crash | 1 |",
           "| hang | 1 |",
           "| launch failure | 2 (told: 1) |",
           "| stuck | 4 |",
           "| half built | 2 |",
           "| unnamed error | 1 |",
           "| refused | 2 |",
           "| fine | 2 |",
           "| crash.yaml | deleted | crash |",
           "| hang.yaml | deleted | hang |",
           // The terminal named another file, not the one that is damaged.
           "| launch.yaml | deleted | launch failure | first-launch |",
           "| layers.yaml | deleted | launch failure, told |",
           "| stuck.yaml | deleted | stuck |",
           "and then no way on: nothing can be pressed",
           // Buttons that change no screen are no way on, which is worse than an error that names nothing.
           "| dead.yaml | deleted | stuck |",
           "and then no way on: nothing leads on at 40 s; open: Popup/LosePopup",
           // Where a leg ends, a screen must be open.
           "| noscreen.yaml | deleted | stuck | first-launch | `monkey 20`: nothing leads on at 20 s; open: "
           "no screen",
           "| silent.yaml | deleted | stuck |",
           "and the game said nothing of it",
           "| halfopen.yaml | deleted | half built |",
           "failed in OnEnable: UI/PreBattle.yaml: one short; and PreBattle stayed open",
           "| halfrunning.yaml | deleted | half built |",
           "failed in Start: scenes/Battle.yaml has no Camera; and then BattleManager on 'Battle' failed in "
           "routine",
           // Closed where it failed, as a screen should be: the game left it out and said why.
           "| closed.yaml | deleted | refused |",
           "| refused.yaml | deleted | refused |",
           "| unnamed.yaml | deleted | unnamed error |",
           "--seed 1 --only stuck.yaml --damage deleted",
       }) {
    EXPECT_THAT(result.output, testing::HasSubstr(row)) << result.output << result.log;
  }
}

TEST(FuzzerTest, SweepsTheTemplatesPartByPart) {
  const TemporaryFolder folder;
  const fs::path assets = folder.Path() / "assets";
  fs::create_directories(assets / "UI");
  std::ofstream(assets / "layers.yaml") << "key: 1\n";
  // Parts by name in a block, in braces, from a template that it uses, and one made for each item of a list;
  // a word that names no object, and a template's own keys, are not parts.
  const std::string menu =
      "use: UI/Frame\n"
      "Menu:\n"
      "  closeButton: Close\n"
      "  title: Heading/Label\n"
      "  tone: calm\n"
      "Dialog:\n"
      "  {yes: Close, no: Border,\n"
      "   rows: [Row0, Row1]}\n"
      "children:\n"
      "  - {name: Close, Badge: {icon: Tip, text: Heading, mode: Flat}}\n"
      "  - name: Heading\n"
      "    children:\n"
      "      - name: Row${i}\n"
      "        each: [{}, {}]\n";
  std::ofstream(assets / "UI/Menu.yaml") << menu;
  std::ofstream(assets / "UI/Frame.yaml") << "children: [{name: Border}]\n";
  std::ofstream(folder.Path() / "original.yaml") << menu;
  // Tells, as an error that names no file, what the menu has become; the report shows its bars as slashes.
  WriteProgram(
      folder.Path() / "driver",
      fmt::format("#!/bin/bash\nwhile [ $# -gt 0 ]; do [ \"$1\" = --assets ] && assets=$2; shift; done\n"
                  "cmp -s \"$assets/UI/Menu.yaml\" '{}' || echo \"error: now $(tr '\\n/' '~|' < "
                  "\"$assets/UI/Menu.yaml\")\" >&2\n"
                  "while read -r command; do echo '{{\"ok\":true}}'; done\n",
                  (folder.Path() / "original.yaml").string()));

  const ProgramResult result = RunProgram(fmt::format(
      "zentrova-fuzz --driver '{}' --assets '{}' --damage part --all --report report.md; cat report.md",
      (folder.Path() / "driver").string(), assets.string()));
  EXPECT_THAT(result.output, testing::HasSubstr("| unnamed error | 6 |")) << result.output << result.log;
  for (const char* row : {
           "now use: UI/Frame~Menu:~  title: Heading/Label~  tone: calm~Dialog:",
           "line 3: closeButton: Close (removed) | `zentrova-fuzz --seed 1 --only UI/Menu.yaml --damage part "
           "--part 1` |",
           "now use: UI/Frame~Menu:~  closeButton: Close~  tone: calm~Dialog:",
           "Dialog:~  {no: Border,~   rows: [Row0, Row1]}~children",
           "Dialog:~  {yes: Close, rows: [Row0, Row1]}~children",
           "Dialog:~  {yes: Close, no: Border}~children",
           "line 8: rows: [Row0, Row1] (removed)",
           "Badge: {icon: Tip, mode: Flat}",
       }) {
    EXPECT_THAT(result.output, testing::HasSubstr(row)) << result.output << result.log;
  }
}

TEST(FuzzerTest, SweepsTheYamlFilesLineByLine) {
  const TemporaryFolder folder;
  const fs::path assets = folder.Path() / "assets";
  fs::create_directories(assets / "UI");
  std::ofstream(assets / "layers.yaml") << "key: 1\n";
  // Each line that says something goes on its own, also one of a value spread over lines; blank lines and
  // comments stay, and art isn't swept.
  const std::string menu =
      "# The menu.\n"
      "Menu:\n"
      "\n"
      "  title: Heading   \n"
      "    # Its rows.\n"
      "  rows: [Row0,\n"
      "         Row1]\n";
  std::ofstream(assets / "UI/Menu.yaml") << menu;
  std::ofstream(assets / "UI/Menu.svg") << "<svg/>\n";
  std::ofstream(folder.Path() / "original.yaml") << menu;
  // Tells, as an error that names no file, what the menu has become.
  WriteProgram(
      folder.Path() / "driver",
      fmt::format("#!/bin/bash\nwhile [ $# -gt 0 ]; do [ \"$1\" = --assets ] && assets=$2; shift; done\n"
                  "cmp -s \"$assets/UI/Menu.yaml\" '{}' || echo \"error: now $(tr '\\n' '~' < "
                  "\"$assets/UI/Menu.yaml\")\" >&2\n"
                  "cat \"$assets/UI/Menu.svg\" > /dev/null\n"
                  "while read -r command; do echo '{{\"ok\":true}}'; done\n",
                  (folder.Path() / "original.yaml").string()));
  const auto fuzz = [&](const std::string& options) {
    return RunProgram(
        fmt::format("zentrova-fuzz --driver '{}' --assets '{}' --damage line {} --report report.md; "
                    "cat report.md",
                    (folder.Path() / "driver").string(), assets.string(), options));
  };

  const ProgramResult all = fuzz("");
  EXPECT_THAT(all.output,
              testing::HasSubstr(
                  "2 files: 4 runs, 0 damages that don't apply to their file, 1 on files that no leg opens"))
      << all.output << all.log;
  EXPECT_THAT(all.output, testing::HasSubstr("| unnamed error | 4 |")) << all.output << all.log;
  for (const char* row : {
           "now # The menu.~~  title: Heading   ~    # Its rows.~  rows: [Row0,~         Row1]~ |",
           "line 2: Menu: (removed) | `zentrova-fuzz --seed 1 --only UI/Menu.yaml --damage line --line 2` |",
           "now # The menu.~Menu:~~    # Its rows.~  rows: [Row0,~         Row1]~ |",
           "line 4: title: Heading (removed)",
           "now # The menu.~Menu:~~  title: Heading   ~    # Its rows.~         Row1]~ |",
           "now # The menu.~Menu:~~  title: Heading   ~    # Its rows.~  rows: [Row0,~ |",
           "line 7: Row1] (removed)",
       }) {
    EXPECT_THAT(all.output, testing::HasSubstr(row)) << all.output << all.log;
  }

  // One line's run again, and a sample.
  const ProgramResult one = fuzz("--only UI/Menu.yaml --line 6");
  EXPECT_THAT(one.output, testing::HasSubstr("1 files: 1 runs")) << one.output << one.log;
  EXPECT_THAT(one.output, testing::HasSubstr("line 6: rows: [Row0, (removed)")) << one.output << one.log;
  const ProgramResult some = fuzz("--sample 2");
  EXPECT_THAT(some.output, testing::HasSubstr("2 runs, a sample of 4")) << some.output << some.log;
}

}  // namespace
}  // namespace zen
