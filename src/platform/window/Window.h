#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace zen {

/// Shows the current world, and feeds it what the player does.
class Window {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  /// Throws if there is no display; `Offscreen` needs none. A shown window sets the `Screen`.
  explicit Window(Mode mode, Vec2 size = Screen::Size());
  ~Window();

  /// Passes on input, resizing, the focus, being hidden and being closed. With `wait`, it first sleeps
  /// until something happens.
  void HandleEvents(bool wait);

  /// Returns the number of draw calls.
  int Draw(Painter::Art art = Painter::Art::Prompt);
  void Present();
  /// Waits until all that was drawn is done, so that it can be timed.
  void Finish();
  /// Draws the world with all its art at full quality.
  Bitmap Capture();
  /// Shows a plain message in place of the world (see `DrawNotice`) until a key, a click or a tap, or the
  /// window is closed.
  void ShowNotice(std::string_view title, std::string_view body);

 private:
  struct Parts;

  std::unique_ptr<Parts> mParts;
};

}  // namespace zen
