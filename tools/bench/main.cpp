// Measures an empty window and then the game, each in a process of its own, and prints one against the other.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "bench/Tour.h"
#include "driver/Stopwatch.h"
#include "engine/core/Log.h"

namespace zen {
namespace {

using Results = std::map<std::string, double>;

/// Its "ready" becomes the milliseconds from its launch.
Results Measure(const std::string& command) {
  Results results;
  Stopwatch launch;
  FILE* const output = popen(command.c_str(), "r");
  // The width of 63 in the format leaves room for the terminating zero. Reading stops at the end
  // of the output or at the first thing that isn't a name and a number.
  std::array<char, 64> name{};
  for (double value = 0; output && std::fscanf(output, "%63s %lf", name.data(), &value) == 2;) {
    // The child's own value for this name is ignored. The lap is right only because the child
    // flushes each line as it prints it.
    results[name.data()] = name.data() == std::string_view("ready") ? launch.LapMilliseconds() : value;
  }
  // A child that exits with an error throws here, even if it printed some figures.
  if (!output || pclose(output) != 0) throw std::runtime_error(command + " failed");
  return results;
}

// A value equal to its limit passes, which the limit of 0 allocations needs. Going over only marks
// the row and leaves the exit code alone.
void Row(std::string_view what, double measured, double limit, std::string_view unit) {
  fmt::print("  {:<58} {:>8.4g} {:>8.4g} {:<3} {}\n", what, measured, limit, unit,
             measured <= limit ? "" : "OVER");
}

void Compare() {
  // The commands below name their programs relative to this one's folder, so they work from
  // wherever it was started.
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  const Results empty = Measure("exec ./zentrova-empty-window");
  const Results game = Measure("exec ./zentrova-bench --tour");

  fmt::print(
      "An empty window opens in {:.0f} ms. It takes {:.0f} MB, and {:.0f} MB once it has drawn one pixel.\n",
      empty.at("ready"), empty.at("cleared_mb"), empty.at("peak_mb"));
  // The counts in this text must match `kLayers` and `kSprites` in the empty window's program.
  fmt::print("Three blended layers and 400 sprites take {:.1f} ms a frame in it.\n\n", empty.at("scene_ms"));
  fmt::print("  {:<58} {:>8} {:>8}\n", "1280 x 720", "measured", "limit");
  // The limit is the frame time at 45 frames a second, about 22.2 ms.
  Row(fmt::format("Heaviest ultimate (fighter {}) in arena {}, p99 frame", game.at("ultimate"),
                  game.at("arena")),
      game.at("ultimate_p99_ms"), 1000.0 / 45, "ms");
  Row("Longest frame of any first cast", game.at("cast_hitch_ms"), 100, "ms");
  Row("Longest frame of any first showing of a screen", game.at("screen_hitch_ms"), 100, "ms");
  Row("Median frame of a fight in the heaviest arena", game.at("fight_ms"), empty.at("scene_ms"), "ms");
  Row("Median update in steady fighting", game.at("update_ms"), 0.1, "ms");
  Row("Draw calls", game.at("draw_calls"), 30, "");
  Row("Allocations", game.at("allocations"), 0, "");
  Row("Launch to the main menu", game.at("ready"), empty.at("ready") + 1000, "ms");
  Row("Peak memory after every screen, arena and ultimate", game.at("peak_mb"), empty.at("peak_mb") + 90,
      "MB");
  fmt::print(
      "\nThe idle main menu sleeps {:.0f} % of the time, and with software drawing uses {:.0f} % of one "
      "core.\n",
      game.at("idle_sleep_percent"), game.at("idle_cpu_percent"));
}

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  // The same program is both sides: without the flag it launches itself with it as the measured
  // child.
  const bool isTour = argc > 1 && argv[1] == std::string_view("--tour");
  return zen::Log::Guard("The benchmark", isTour ? zen::TourTheGame : zen::Compare) ? EXIT_SUCCESS
                                                                                    : EXIT_FAILURE;
}
