/*
 * Takes pictures of the game and measures what its frames cost. Bench runs each frame in two
 * parts, the update and then the drawing, and sums up the times as percentiles.
 */
#include "driver/Allocations.h"
#include "driver/Driver.h"
#include "driver/Spread.h"
#include "driver/Stopwatch.h"
#include "platform/window/Png.h"
#include "platform/window/Window.h"

namespace zen {
namespace {

void Shot(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  SavePng(driver.Offscreen().Capture(), arguments.Word());
}

void Bench(Driver& driver, Arguments& arguments, Reply& reply) {
  const int frames = arguments.Integer();
  if (frames < 1) throw CommandError("there must be at least one frame");
  // Made before the timing starts, or the first frame would include loading OpenGL.
  Window& window = driver.Offscreen();
  std::vector<double> updates;
  std::vector<double> wholeFrames;
  int drawCalls = 0;
  std::int64_t allocations = 0;
  for (int i = 0; i < frames; ++i) {
    const std::int64_t allocationsBefore = AllocationCount();
    Stopwatch watch;
    driver.Frame();
    const double update = watch.LapMilliseconds();
    // Read before drawing, so only the update counts; this is a total, while draw_calls is the
    // highest of any frame.
    allocations += AllocationCount() - allocationsBefore;
    drawCalls = std::max(drawCalls, window.Draw());
    window.Finish();
    // The second lap begins where the first ended.
    wholeFrames.push_back(update + watch.LapMilliseconds());
    updates.push_back(update);
  }
  reply.Add("update_ms", Spread::Of(updates));
  reply.Add("frame_ms", Spread::Of(wholeFrames));
  reply.Add("draw_calls", drawCalls);
  reply.Add("allocations", allocations);
}

}  // namespace

ZEN_COMMANDS({"shot", "FILE", Shot}, {"bench", "FRAMES", Bench});

}  // namespace zen
