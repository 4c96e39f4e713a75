/*
 * Moves a scripted game through time: it waits, waits for a screen, shifts the clock, or sends the
 * game to the background and back.
 */
#include <fmt/format.h>

#include "driver/Driver.h"
#include "engine/input/Input.h"

namespace zen {
namespace {

constexpr double kDefaultPatience = 30;
// A thousand leap years in seconds, about 3.16e10; Clock compares the absolute value, so it bounds
// jumps backwards too.
constexpr double kLongestJump = 1000.0 * 366 * 24 * 3600;

void WaitSeconds(Driver& driver, Arguments& arguments, Reply& /*reply*/) { driver.Wait(arguments.Seconds()); }

void Until(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const std::string uiId = arguments.Word();
  const double seconds = arguments.Left() > 0 ? arguments.Seconds() : kDefaultPatience;
  // The lambda borrows uiId, so it must not be kept beyond this call.
  if (driver.RunUntil([&uiId] { return Driver::IsOpen(uiId); }, seconds)) return;
  throw CommandError("{} didn't open within {} s; open: {}", uiId, seconds,
                     fmt::format("{}", fmt::join(Driver::Screens(), ", ")));
}

void Clock(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const double seconds = arguments.Number();
  if (std::abs(seconds) > kLongestJump) throw CommandError("the clock can't move that far");
  driver.MoveClock(seconds);
}

void GoToBackground(Driver& driver, Arguments& /*arguments*/, Reply& /*reply*/) {
  World& world = driver.GetWorld();
  // A second pause does nothing, so input isn't released again.
  if (world.IsPaused()) return;
  Input::ReleaseAll();
  world.SetFocused(false);
  world.SetPaused(true);
}

void Return(Driver& driver, Arguments& /*arguments*/, Reply& /*reply*/) {
  World& world = driver.GetWorld();
  if (!world.IsPaused()) return;
  // Undoes GoToBackground's last two steps in reverse order.
  world.SetPaused(false);
  world.SetFocused(true);
}

}  // namespace

ZEN_COMMANDS({"wait", "SECONDS", WaitSeconds}, {"until", "UI_ID [SECONDS]", Until},
             {"clock", "SECONDS", Clock}, {"pause", "", GoToBackground}, {"resume", "", Return});

}  // namespace zen
