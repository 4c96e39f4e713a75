#pragma once

#include <string_view>

/// The fight's buttons and axes, by name. `TouchButton` and `TouchPad` feed them from fingers and keys; a
/// name that nothing feeds reads as idle. Whatever is set acts from the next frame.
namespace zen::Controls {

inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";

/// Each holds a control on its own, so that lifting a finger doesn't release a key.
enum class Source { Touch, Keyboard, Script, Count };

/// From -1 to 1.
float Axis(std::string_view name);
bool IsHeld(std::string_view name);
/// Went down for this frame.
bool WasPressed(std::string_view name);

/// Holds the button for one frame.
void Press(std::string_view name);
void SetHeld(std::string_view name, bool held, Source source = Source::Script);
void SetAxis(std::string_view name, float value, Source source = Source::Script);

}  // namespace zen::Controls
