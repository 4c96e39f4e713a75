#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/Process.h"

namespace zen {
namespace {

/// Plays like the game, but each of its files, when missing, makes it fail in one way of its own. A stuck
/// command is played again with random play after it, which finds a way on unless stuck.yaml is missing.
constexpr const char* kFakeDriver = R"(#!/bin/bash
while [ $# -gt 0 ]; do [ "$1" = --assets ] && assets=$2; shift; done
lacks() { [ ! -e "$assets/$1.yaml" ]; }
if lacks layers; then echo "error: Starting Zentrova failed: $assets has no layers.yaml" >&2; exit 1; fi
first=1
while read -r command; do
  lacks crash && kill -SEGV $$
  lacks hang && exec sleep 30
  if lacks launch && [ $first = 1 ]; then echo '{"ok":false,"error":"MainMenu didn'"'"'t open"}'
  elif [ "$command" = "wait 1" ] && { lacks stuck || lacks refused || lacks silent; }; then
    echo '{"ok":false,"error":"BattleMenu didn'"'"'t open; open: MainMenu"}'
    for name in stuck refused; do lacks $name && echo "error: $name.yaml: no such asset" >&2; done
  elif lacks stuck && [ "${command%% *}" = monkey ]; then echo '{"ok":false,"error":"nothing can be pressed"}'
  else echo '{"ok":true}'; fi
  lacks unnamed && echo "error: something failed" >&2
  first=0
done
)";

TEST(FuzzerTest, TellsEachWayARunCanGoWrongFromAFineRun) {
  const TemporaryFolder folder;
  const std::filesystem::path assets = folder.Path() / "assets";
  std::filesystem::create_directories(assets);
  for (const char* name :
       {"layers", "crash", "hang", "launch", "stuck", "silent", "refused", "unnamed", "fine"})
    std::ofstream(assets / (std::string(name) + ".yaml")) << "key: 1\n";
  const std::filesystem::path driver = folder.Path() / "driver";
  std::ofstream(driver) << kFakeDriver;
  std::filesystem::permissions(driver, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);

  const ProgramResult result =
      RunProgram(fmt::format("zentrova-fuzz --driver '{}' --assets '{}' --damage deleted --patience 1 "
                             "--report report.md; echo status $?; cat report.md",
                             driver.string(), assets.string()));
  EXPECT_THAT(result.output, testing::HasSubstr("status 1")) << result.log;
  for (const char* row :
       {"| crash | 1 |", "| hang | 1 |", "| launch failure | 2 (told: 1) |", "| stuck | 2 |",
        "| unnamed error | 1 |", "| refused | 1 |", "| fine | 1 |", "| crash.yaml | deleted | crash |",
        "| hang.yaml | deleted | hang |", "| launch.yaml | deleted | launch failure |",
        "| layers.yaml | deleted | launch failure, told |", "| stuck.yaml | deleted | stuck |",
        "and then no way on: nothing can be pressed", "| silent.yaml | deleted | stuck |",
        "and the game said nothing of it", "| unnamed.yaml | deleted | unnamed error |",
        "--seed 1 --only stuck.yaml --damage deleted"}) {
    EXPECT_THAT(result.output, testing::HasSubstr(row)) << result.output << result.log;
  }
}

}  // namespace
}  // namespace zen
