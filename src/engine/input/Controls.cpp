/*
 * Looks up controls by name in the input system. Reading an unknown name gives idle and adds
 * nothing, while writing creates the control. Writes change only pending state, which becomes
 * readable when the system next settles its controls.
 */
#include "engine/input/Controls.h"

#include "engine/input/InputSystem.h"

namespace zen::Controls {
namespace {

InputSystem& State() { return World::Get<InputSystem>(); }

}  // namespace

float Axis(std::string_view name) {
  const auto* const control = State().Find(name);
  return control ? control->axis : 0;
}

bool IsHeld(std::string_view name) {
  const auto* const control = State().Find(name);
  return control && control->button.IsHeld();
}

bool WasPressed(std::string_view name) {
  const auto* const control = State().Find(name);
  return control && control->button.WasPressed();
}

void Press(std::string_view name) { State().FindOrAdd(name).button.Press(); }

void SetHeld(std::string_view name, bool held, Source source) {
  State().FindOrAdd(name).button.Set(held, source);
}

void SetAxis(std::string_view name, float value, Source source) {
  // A NaN would pass through the later sum and clamp into the axis.
  State().FindOrAdd(name).tilts.at(static_cast<std::size_t>(source)) = std::isfinite(value) ? value : 0;
}

}  // namespace zen::Controls
