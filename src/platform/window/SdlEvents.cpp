/*
 * Sorts SDL's events into input for Input and changes of state for the current World. Mouse
 * positions, in window points, are first made fractions of the window, as finger positions already
 * are; ToScreen then turns both into screen units with y pointing up. Focus and pausing are
 * separate states, and the world is told of them only when they change.
 */
#include "platform/window/SdlEvents.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace zen {
namespace {

/// By place on the keyboard, so that the controls lie the same in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_U, Key::U},           {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_O, Key::O},           {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_J, Key::J},           {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_L, Key::L},           {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}};

/// `fraction` is of the window, from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * Screen::Size(); }

// Keys missing from the table are ignored, and so are the repeats that a held key sends.
void HandleKey(const SDL_KeyboardEvent& event) {
  const auto* const binding =
      std::ranges::find(kKeys, event.keysym.scancode, &std::pair<SDL_Scancode, Key>::first);
  if (binding != std::end(kKeys) && !event.repeat) Input::SetKey(binding->second, event.state == SDL_PRESSED);
}

void HandleMouse(const SDL_Event& event, Vec2 windowSize) {
  // In a window of 800 by 600, the point (200, 150) is the fraction (0.25, 0.25), which ToScreen
  // puts a quarter across and three quarters up.
  const auto at = [windowSize](int x, int y) { return ToScreen(Vec2(x, y) / windowSize); };
  if (event.type == SDL_MOUSEMOTION) {
    Input::PointerMove(Input::kMouse, at(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    Input::Wheel(at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    // What is left here is a button going down or up, as HandleSdlEvent passes on no other mouse
    // events.
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::PointerDown : Input::PointerUp;
    feed(Input::kMouse, at(event.button.x, event.button.y));
  }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  // A laptop's touchpad reports fingers too, but they aren't on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto feed = event.type == SDL_FINGERDOWN ? Input::PointerDown
                    : event.type == SDL_FINGERUP ? Input::PointerUp
                                                 : Input::PointerMove;
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id fits an int and isn't
  // negative.
  feed(static_cast<int>(event.fingerId & std::numeric_limits<int>::max()), ToScreen({event.x, event.y}));
}

void SetFocused(bool focused) {
  World& world = World::Current();
  // Without the focus the window gets no key releases, so whatever is held would stay held. This
  // comes before the world hears of the loss.
  if (!focused) Input::ReleaseAll();
  if (world.HasFocus() != focused) world.SetFocused(focused);
}

void SetPaused(bool paused) {
  World& world = World::Current();
  // Several events can report the same change, such as a window being both restored and shown, so
  // repeats are dropped.
  if (world.IsPaused() != paused) world.SetPaused(paused);
}

void HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
    // Losing the focus doesn't pause the world, but gaining it ends a pause, before the world is
    // told of the focus.
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); return SetFocused(true);
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    default: return;
  }
}

}  // namespace

void HandleSdlEvent(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouse(event, windowSize);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    // Phones send these two in place of minimising and restoring a window.
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_QUIT: return World::Current().RequestQuit();
    default: return;
  }
}

}  // namespace zen
