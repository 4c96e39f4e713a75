/*
 * Owns the window with its renderer and painter, and connects them to the world. In a frame,
 * HandleEvents passes on input and the current size, Draw paints the world and Present shows it.
 * Capture and Finish read from what was drawn, so they come before Present. ShowNotice runs a loop
 * of its own and takes events without handing them to the world.
 */
#include "platform/window/Window.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Service.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Notice.h"
#include "platform/window/SdlEvents.h"
#include "platform/window/SdlGraphics.h"

namespace zen {
namespace {

constexpr const char* kTitle = "Zentrova";
constexpr std::string_view kIcon = "icon";
constexpr int kIconSide = 128;
constexpr glm::ivec2 kSmallestSize{480, 270};

/// SDL's video system, for as long as this lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    // Otherwise a touch would arrive a second time as a mouse event, though fingers are handled in
    // their own right.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a click in it too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
      // The override outranks a driver chosen in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Leaves interrupt and terminate signals to the process, where SDL would turn them into quit
      // events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display");
    // With no display, SDL falls back on drawing into memory, where nobody could play.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
      // The destructor doesn't run when the constructor throws, so this has to be undone by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no display to open a window on");
    }
    SDL_StopTextInput();  // or holding a key may bring up a choice of accents
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* Open(Window::Mode mode, glm::ivec2 size) {
  Uint32 flags = SDL_WINDOW_OPENGL;
  // Without these flags an offscreen window keeps the size asked for.
  if (mode != Window::Mode::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Window::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Has to be set before the window is created.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return OrThrow(
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
      "can't open a window");
}

void SetIcon(SDL_Window& window) {
  const Sprite* const sprite = Sprite::Find(kIcon);
  if (!sprite) return;
  // SDL copies the icon, so the bitmap may go when the function returns.
  Bitmap icon = Service<Rasteriser>::Get().RenderSvg(sprite->ToSvg(kIconSide, kIconSide));
  const SdlSurface surface = SurfaceOver(icon);
  SDL_SetWindowIcon(&window, surface.get());
}

float DpiOf(SDL_Window& window) {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(&window), nullptr, &dpi, nullptr);
  // The value stays 0 if the display can't be queried or doesn't know its density.
  return dpi > 0 ? dpi : Screen::kDefaultDpi;
}

}  // namespace

// The order of the members matters: each needs the ones above it. They are destroyed in reverse,
// so the renderer goes before its window, and the window before SDL's video system.
struct Window::Parts {
  Parts(Mode mode, Vec2 size) : video(mode == Mode::Offscreen), window(Open(mode, size)), graphics(*window) {}

  Video video;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  SdlGraphics graphics;
  Painter painter{graphics};
};

Window::Window(Mode mode, Vec2 size) : mParts(std::make_unique<Parts>(mode, size)) {
  if (mode == Mode::Offscreen) return;
  SDL_SetWindowMinimumSize(mParts->window.get(), kSmallestSize.x, kSmallestSize.y);
  SetIcon(*mParts->window);
  // Asked of the renderer, since a fullscreen or dense display may give another size than
  // requested.
  Screen::SetSize(mParts->graphics.Size());
  Screen::SetDpi(DpiOf(*mParts->window));
}

Window::~Window() {
#ifdef __SANITIZE_ADDRESS__
  // Mesa is unloaded with the window, and what only its globals point to would then look leaked at exit.
  __lsan_do_leak_check();
#endif
}

void Window::HandleEvents(bool wait) {
  // With a null event, SDL waits but leaves what came in the queue for the loop below.
  if (wait) SDL_WaitEvent(nullptr);
  SDL_PumpEvents();
  // Set after pumping and before the events are handled, so that pointer positions are scaled to
  // the new size.
  Screen::SetSize(mParts->graphics.Size());
  glm::ivec2 points{};
  SDL_GetWindowSize(mParts->window.get(), &points.x, &points.y);
  for (SDL_Event event; SDL_PollEvent(&event);) HandleSdlEvent(event, points);
}

int Window::Draw(Painter::Art art) { return RenderSystem::Current().Draw(mParts->painter, art); }

void Window::Present() { mParts->graphics.Present(); }

// Reading back even one pixel makes the renderer finish the drawing queued before it.
void Window::Finish() { mParts->graphics.Read({0, 0, 1, 1}); }

Bitmap Window::Capture() {
  Draw(Painter::Art::Sharp);
  const glm::ivec2 size = mParts->graphics.Size();
  return mParts->graphics.Read({0, 0, size.x, size.y});
}

void Window::ShowNotice(std::string_view title, std::string_view body) {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what was pressed before it showed doesn't close it
  // The notice is redrawn after each event, so it survives resizing or being uncovered. A failed
  // wait ends it too.
  for (SDL_Event event{};;) {
    Screen::SetSize(mParts->graphics.Size());
    DrawNotice(mParts->painter, title, body);
    Present();
    if (!SDL_WaitEvent(&event)) return;
    switch (event.type) {
      case SDL_QUIT:
      case SDL_KEYDOWN:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN: return;
      default: break;
    }
  }
}

}  // namespace zen
