/*
 * Runs script lines against a live game. Run splits a line, finds its command in the table and
 * hands it this driver; commands then advance the game through Frame, often by way of Wait,
 * RunUntil or Tap. The wall clock reads mNow, which only MoveClock changes after construction, and
 * every world step has a fixed length, so the speed of the machine has no say in what happens.
 */
#include "driver/Driver.h"

#include "engine/input/Input.h"
#include "framework/ui/CanvasManager.h"
#include "platform/window/Window.h"

namespace zen {
namespace {

constexpr int kUnlimitedFrameRate = 60;
constexpr int kFinger = 0;
/// Frames that add up to a wait but for rounding have ended it.
constexpr double kTimeSlack = 1e-6;

double FrameSeconds() {
  return 1.0 / (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUnlimitedFrameRate);
}

}  // namespace

Driver::Driver(const DriverOptions& options) : mNow(options.now) {
  SessionOptions session = options.session;
  // A fresh folder would otherwise get a random identifier, and no two runs would be alike.
  if (session.device.dataFolder.empty() && session.device.deviceId.empty())
    session.device.deviceId = "driver";
  // Set before the session is made, so that start-up already reads this clock.
  WallClock::SetSource([this] { return mNow; });
  mSession = std::make_unique<Session>(session);
  if (GetWorld().LaunchFailure().empty()) Frame();
}

Driver::~Driver() {
  mWindow.reset();
  mSession.reset();
  // Cleared last: the session can still read the clock while it is torn down, and afterwards
  // nothing reads mNow of a dead driver.
  WallClock::SetSource({});
}

Reply Driver::Run(std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto entry = Command::All().find(name);
    if (entry == Command::All().end()) throw CommandError("there is no command '{}'", name);
    const Command& command = entry->second;
    if (!command.Takes(arguments.Left())) throw CommandError("usage: {} {}", command.name, command.usage);
    Reply reply = Reply::Success();
    command.run(*this, arguments, reply);
    return reply;
  } catch (const std::exception& failure) {
    // A command reports trouble by throwing, at any depth; here that becomes a reply, so the next
    // line can still run.
    return Reply::Failure(failure.what());
  }
}

void Driver::Frame() {
  if (const std::string& failure = GetWorld().LaunchFailure(); !failure.empty())
    throw CommandError("the game can't start: {}", failure);
  const double seconds = FrameSeconds();
  MoveClock(seconds);
  if (GetWorld().IsPaused() || GetWorld().IsQuitRequested()) return;
  beforeFrame.Raise();
  GetWorld().Step(static_cast<float>(seconds));
}

void Driver::Wait(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  while (!condition()) {
    if (seconds <= kTimeSlack) return false;
    // The time left shrinks even when Frame didn't step the world, so a wait also ends while
    // paused. At 60 frames a second, 0.05 takes three frames and 0.01 takes one. The condition is
    // tested once more after the last frame.
    seconds -= FrameSeconds();
    Frame();
  }
  return true;
}

void Driver::MoveClock(double seconds) {
  // Rounds up to whole microseconds, so a frame at 60 per second adds 16667. A negative time sets
  // the clock back.
  mNow += std::chrono::ceil<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

void Driver::Tap(Vec2 point) {
  Input::PointerDown(kFinger, point);
  Frame();
  Input::PointerUp(kFinger, point);
  Frame();
}

std::vector<std::string> Driver::Screens() {
  std::vector<std::string> ids;
  if (!CanvasManager::IsInstanceValid()) return ids;
  for (const BaseUIMenu* screen : CanvasManager::OpenScreens()) ids.push_back(screen->UIIdentifier);
  return ids;
}

bool Driver::IsOpen(std::string_view uiId) {
  const std::vector<std::string> open = Screens();
  return std::ranges::find(open, uiId) != open.end();
}

Window& Driver::Offscreen() {
  if (!mWindow) mWindow = std::make_unique<Window>(Window::Mode::Offscreen);
  return *mWindow;
}

}  // namespace zen
