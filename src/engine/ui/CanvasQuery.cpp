/*
 * Lists the buttons that can be pressed now and the texts that can be seen now, taking the
 * canvases from the EventSystem from the bottom up. Widgets() puts each candidate through the
 * EventSystem's own hit test, so a button covered at its centre is left out, and it gathers the
 * button's texts by the same visibility test as Texts().
 */
#include "engine/ui/CanvasQuery.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"

namespace zen::CanvasQuery {
namespace {

bool IsVisible(const Label& label) {
  if (!label.IsRunning() || label.color.a <= 0 || label.PlainText().empty()) return false;
  const Rect bounds = label.Self().WorldRect();
  // Starts at the label itself, so its own group and clip count too. One fully faded group or one
  // clip that its rectangle misses is enough to hide it; a label that is partly inside still
  // counts as visible.
  for (const Object* object = &label.Self(); object; object = object->Parent()) {
    const auto group = object->Get<CanvasGroup>();
    const bool clips = object->Get<RectClip>() || object->Get<Canvas>();
    if ((group && group->alpha <= 0) || (clips && !object->WorldRect().Overlaps(bounds))) return false;
  }
  return true;
}

void AddTexts(Object& root, std::vector<std::string>& texts) {
  for (const Label* label : root.GetAllInChildren<Label>()) {
    if (IsVisible(*label)) texts.push_back(label->PlainText());
  }
}

bool IsPressable(const Object& object) {
  return std::ranges::any_of(object.Behaviours(), [](const auto& behaviour) {
    const auto* const handler = dynamic_cast<const PointerHandler*>(behaviour.get());
    return handler && behaviour->IsRunning() && handler->IsPressable();
  });
}

}  // namespace

std::vector<Widget> Widgets() {
  const EventSystem& events = EventSystem::Current();
  std::vector<Widget> widgets;
  for (const Canvas* canvas : events.Canvases()) {
    const auto consider = [&](Object& object) {
      if (!IsPressable(object)) return;
      const Vec2 centre = canvas->WorldToScreen(object.WorldRect().Centre());
      // PressTarget climbs from what is hit to the nearest pointer handler, so a hit on an image
      // or label inside the button still comes back as the button.
      if (!Rect{{}, Screen::Size()}.Contains(centre) || events.PressTarget(centre) != &object) return;
      std::vector<std::string> texts;
      AddTexts(object, texts);
      widgets.push_back({object.Path(), fmt::format("{}", fmt::join(texts, " ")), centre});
    };
    canvas->Self().Visit(consider, Search::Active);
  }
  return widgets;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const Canvas* canvas : EventSystem::Current().Canvases()) AddTexts(canvas->Self(), texts);
  return texts;
}

}  // namespace zen::CanvasQuery
