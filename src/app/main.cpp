/*
 * Runs the game in a window. main fills the options from the command line, and Play builds the
 * session, then steps, draws and presents it until a quit is requested. Only then is a launch
 * failure looked at, and it turns into a notice and a failing exit status.
 */
#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/assets/Assets.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace zen {
namespace {

/// False if the game couldn't start, which the window then says until the player has read it.
bool Play(const SessionOptions& options, Window::Mode mode) {
  // Declared before the window, so it is destroyed after it.
  Session session(options);
  Window window(mode);
  World& world = session.GetWorld();
  FramePacer pacer;
  while (!world.IsQuitRequested()) {
    const float seconds = pacer.WaitForFrame(Time::TargetFrameRate());
    window.HandleEvents(/*wait=*/world.IsPaused());
    // A paused world is neither stepped nor drawn, but the loop still handles events and checks
    // for a quit.
    if (world.IsPaused()) continue;
    world.Step(seconds);
    window.Draw();
    window.Present();
  }
  if (world.LaunchFailure().empty()) return true;
  window.ShowNotice("Zentrova can't start",
                    fmt::format("One of its files can't be used:\n<b>{}</b>\n\nThe files are in {}. "
                                "Installing the game again mends them.\n\nPress any key or click to close.",
                                world.LaunchFailure(), Assets::Root().string()));
  return false;
}

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  using namespace zen;
  // Replaces the fixed default seed of 1, so that runs differ.
  SessionOptions options{.device = {.headless = false}, .seed = std::random_device()()};
  bool fullscreen = false;
  CommandLine commandLine("zentrova", "Zentrova, a 2D fighting game.", options);
  commandLine.AddFlag("--fullscreen", fullscreen, "Fill the screen");
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

  const Window::Mode mode = fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed;
  bool started = false;
  // Success takes both Guard's own result and Play's, which stays false if Play throws.
  return Log::Guard("Starting Zentrova", [&] { started = Play(options, mode); }) && started ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
}
