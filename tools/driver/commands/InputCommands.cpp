/*
 * Turns script lines into pointer, key and fight control input. Positions are flipped on the way
 * in and out, so a place listed by "widgets" can be given to "touch" as it is. Commands that tap,
 * drag, scroll, press or go back run the frames they need; "hold", "release" and "pad" only set a
 * state, which lasts until it is changed and counts from the next frame on.
 */
#include "driver/Driver.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasQuery.h"

namespace zen {
namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 8;

/// Scripts count pixels from the top left, as screenshots do; the engine counts from the bottom left.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

struct WidgetRecord {
  std::string path;
  std::string text;
  int x = 0;
  int y = 0;

  void Describe(Fields& fields) { fields("path", path)("text", text)("x", x)("y", y); }
};

void Widgets(Driver& /*driver*/, Arguments& /*arguments*/, Reply& reply) {
  std::vector<WidgetRecord> records;
  for (const CanvasQuery::Widget& widget : CanvasQuery::Widgets()) {
    // On a screen 1080 high, a centre at y 1000 is listed as 80. Flipping twice gives the first
    // value back.
    const Vec2 centre = Flipped(widget.centre);
    records.push_back({widget.path, widget.text, RoundToInt(centre.x), RoundToInt(centre.y)});
  }
  reply.Add("widgets", records);
}

void Tap(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const std::string name = arguments.Word();
  const std::vector<CanvasQuery::Widget> widgets = CanvasQuery::Widgets();
  // A whole name comes first: "Button" must not find "BackButton" if there is a "Button".
  for (const std::string& ending : {"/" + name, name}) {
    // For "Play", the first pass takes "Menu/Play" and skips "Menu/AutoPlay", which only the
    // second pass accepts. Within a pass the first widget listed wins.
    const auto match = std::ranges::find_if(widgets, [&](const auto& w) { return w.path.ends_with(ending); });
    // The centre is already in the engine's coordinates, so it isn't flipped.
    if (match != widgets.end()) return driver.Tap(match->centre);
  }
  throw CommandError("no button '{}' can be pressed", name);
}

void Touch(Driver& driver, Arguments& arguments, Reply& /*reply*/) { driver.Tap(Flipped(arguments.Point())); }

void Drag(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const Vec2 from = Flipped(arguments.Point());
  const Vec2 to = Flipped(arguments.Point());
  Input::PointerDown(kFinger, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Comes before the move, so the game sees the press at the starting point first. Each move
    // then covers an eighth of the way: from x 0 to 80, ten pixels a frame.
    driver.Frame();
    Input::PointerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  // Shows the finger at the end point before it lifts.
  driver.Frame();
  Input::PointerUp(kFinger, to);
  driver.Frame();
}

void Wheel(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const Vec2 point = Flipped(arguments.Point());
  Input::Wheel(point, {0, arguments.Number()});
  driver.Frame();
}

std::string FightButton(Arguments& arguments) {
  return arguments.OneOf(
      {"ATK", "KI", "BLOCK", "ULTIMATE", "DASH", "TELEPORT", "ASSIST-ULTIMATE", "CHARGE", "SCREEN_TAB"});
}

void Press(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  Controls::Press(FightButton(arguments));
  driver.Frame();
}

void Hold(Driver& /*driver*/, Arguments& arguments, Reply& /*reply*/) {
  // Runs no frame, so a script can set several controls and have them all count in the same one.
  Controls::SetHeld(FightButton(arguments), true);
}

void Release(Driver& /*driver*/, Arguments& arguments, Reply& /*reply*/) {
  Controls::SetHeld(FightButton(arguments), false);
}

void Pad(Driver& /*driver*/, Arguments& arguments, Reply& /*reply*/) {
  // Each axis is limited by itself: "2 -0.5" becomes 1 and -0.5, and a full diagonal stays at 1
  // and 1. This is a tilt and no place on the screen, so it isn't flipped.
  const Vec2 tilt = glm::clamp(arguments.Point(), -1.F, 1.F);
  Controls::SetAxis(Controls::kHorizontal, tilt.x);
  Controls::SetAxis(Controls::kVertical, tilt.y);
}

void Back(Driver& driver, Arguments& /*arguments*/, Reply& /*reply*/) {
  // Down and up both come before the frame, so the key isn't left held for later commands.
  Input::SetKey(Key::Escape, true);
  Input::SetKey(Key::Escape, false);
  driver.Frame();
}

}  // namespace

ZEN_COMMANDS({"widgets", "", Widgets}, {"tap", "NAME", Tap}, {"touch", "X Y", Touch},
             {"drag", "X0 Y0 X1 Y1", Drag}, {"wheel", "X Y NOTCHES", Wheel}, {"press", "BUTTON", Press},
             {"hold", "BUTTON", Hold}, {"release", "BUTTON", Release}, {"pad", "X Y", Pad},
             {"back", "", Back});

}  // namespace zen
