#include "driver/Allocations.h"
#include "driver/Driver.h"
#include "platform/window/Png.h"
#include "platform/window/Window.h"

namespace zen {
namespace {

using Clock = std::chrono::steady_clock;

/// In milliseconds.
struct Spread {
  double p50 = 0;
  double p99 = 0;
  double max = 0;

  static Spread Of(std::vector<Clock::duration> samples) {
    std::ranges::sort(samples);
    const auto at = [&samples](std::size_t percent) {
      const Clock::duration sample = samples[(samples.size() * percent + 99) / 100 - 1];
      return std::round(std::chrono::duration<double, std::micro>(sample).count()) / 1000;
    };
    return {at(50), at(99), at(100)};
  }

  void Describe(Fields& fields) { fields("p50", p50)("p99", p99)("max", max); }
};

void Shot(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  SavePng(driver.Offscreen().Capture(), arguments.Word());
}

void Bench(Driver& driver, Arguments& arguments, Reply& reply) {
  const int frames = arguments.Integer();
  if (frames < 1) throw CommandError("there must be at least one frame");
  Window& window = driver.Offscreen();
  std::vector<Clock::duration> updates;
  std::vector<Clock::duration> wholeFrames;
  int drawCalls = 0;
  std::int64_t allocations = 0;
  for (int i = 0; i < frames; ++i) {
    const std::int64_t allocationsBefore = AllocationCount();
    const Clock::time_point start = Clock::now();
    driver.Frame();
    const Clock::time_point updated = Clock::now();
    allocations += AllocationCount() - allocationsBefore;
    drawCalls = std::max(drawCalls, window.Draw());
    window.Finish();
    wholeFrames.push_back(Clock::now() - start);
    updates.push_back(updated - start);
  }
  reply.Add("update_ms", Spread::Of(updates));
  reply.Add("frame_ms", Spread::Of(wholeFrames));
  reply.Add("draw_calls", drawCalls);
  reply.Add("allocations", allocations);
}

}  // namespace

ZEN_COMMANDS({"shot", "FILE", Shot}, {"bench", "FRAMES", Bench});

}  // namespace zen
