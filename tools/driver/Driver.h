#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session.h"
#include "driver/Command.h"

namespace zen {

class Window;

struct DriverOptions {
  static constexpr auto kDefaultDay = std::chrono::sys_days(std::chrono::January / 4 / 2027);

  SessionOptions session;
  WallClock::TimePoint now = kDefaultDay + std::chrono::hours(10);
};

/// Runs the real game with no display, as fast as it can. The same options and commands give the same run.
class Driver {
 public:
  /// Throws if the game can't start. It has run one frame.
  explicit Driver(const DriverOptions& options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  /// Carries out one line of a script.
  Reply Run(std::string_view line);

  /// Lasts 1 / the target frame rate. In the background, and after quitting, only the wall clock moves.
  void Frame();
  void Wait(double seconds);
  /// False if it still doesn't hold after that long.
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  void MoveClock(double seconds);
  /// Presses for one frame and lets go in the next. The point is on the screen, from its bottom left.
  void Tap(Vec2 point);

  World& GetWorld() { return mSession->GetWorld(); }
  /// The UI ids of the open screens, from bottom to top.
  static std::vector<std::string> Screens();
  static bool IsOpen(std::string_view uiId);
  /// Made on first use, because loading OpenGL takes longer than most scripts.
  Window& Offscreen();

  /// For whatever plays along, such as the bot.
  Event<> beforeFrame;

 private:
  WallClock::TimePoint mNow;
  std::unique_ptr<Session> mSession;
  std::unique_ptr<Window> mWindow;
};

}  // namespace zen
