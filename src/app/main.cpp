#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace zen {
namespace {

void Play(const SessionOptions& options, Window::Mode mode) {
  Session session(options);
  Window window(mode);
  World& world = session.GetWorld();
  FramePacer pacer;
  while (!world.IsQuitRequested()) {
    const float seconds = pacer.WaitForFrame(Time::TargetFrameRate());
    window.HandleEvents(/*wait=*/world.IsPaused());
    if (world.IsPaused()) continue;
    world.Step(seconds);
    window.Draw();
    window.Present();
  }
}

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  using namespace zen;
  SessionOptions options{.device = {.headless = false}, .seed = std::random_device()()};
  bool fullscreen = false;
  CommandLine commandLine("zentrova", "Zentrova, a 2D fighting game.", options);
  commandLine.AddFlag("--fullscreen", fullscreen, "Fill the screen");
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

  const Window::Mode mode = fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed;
  return Log::Guard("Starting Zentrova", [&] { Play(options, mode); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
