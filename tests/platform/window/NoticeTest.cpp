#include <SDL2/SDL.h>

#include <atomic>
#include <thread>

#include "platform/window/Window.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using NoticeTest = WorldTest;

TEST_F(NoticeTest, AClickOrATapClosesIt) {
  Window window{Window::Mode::Offscreen};
  for (const Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_FINGERDOWN}}) {
    std::atomic<bool> shown = true;
    bool quitInstead = false;
    // The notice forgets what came before it showed, so the press is repeated until it closes.
    std::thread player([&] {
      for (int presses = 0; shown; ++presses) {
        SDL_Event event{};
        event.type = presses < 200 ? type : Uint32{SDL_QUIT};
        quitInstead = event.type == SDL_QUIT;
        SDL_PushEvent(&event);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    window.ShowNotice("Zentrova can't start", "One of its files can't be used");
    shown = false;
    player.join();
    EXPECT_FALSE(quitInstead) << type;
  }
}

}  // namespace
}  // namespace zen
