/*
 * Draws a canvas's tree of objects and finds the object that a press hits. Both walks start from
 * the canvas object's own placement and derive each child's from its parent's on the way down.
 * Drawing takes children first to last and pressing takes them last to first, so what is drawn on
 * top is hit first. A canvas fits itself to the screen and joins the EventSystem when enabled, and
 * leaves it when disabled.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"

namespace zen {
namespace {

/// Worked out on the way down the tree, which is much cheaper than asking each transform.
struct Placement {
  Affine toWorld;
  Rect area;

  static Placement Of(const Object& object) { return {object.ToWorld(), object.LocalRect()}; }

  /// Settled, it is unscaled, as it is once whatever pops or pulses it has finished.
  Placement Child(const Object& child, bool settled = false) const {
    // The anchors are fractions of the parent's area and the child's area is laid around its own
    // pivot. With a parent from -50 to 50, anchors 0 to 1, pivot 0.5, no offset and a size delta
    // of -20, the child sits at 0 with size 100 * 1 - 20 = 80, so its area runs from -40 to 40.
    const Vec2 position = area.At(child.Anchors().At(child.Pivot())) + child.AnchoredPosition();
    const Vec2 size = area.Size() * child.Anchors().Size() + child.SizeDelta();
    return {toWorld * Affine::From(position, child.LocalAngle(), settled ? Vec2{1, 1} : child.Scale()),
            {-size * child.Pivot(), size * (1.F - child.Pivot())}};
  }

  bool Contains(Vec2 point) const {
    // A transform squashed to nothing, as by a scale of 0, has no inverse, so this is tested
    // before Inverse() is called.
    const bool flat = Cross(toWorld.x, toWorld.y) == 0 || area.Size().x <= 0 || area.Size().y <= 0;
    return !flat && area.Contains(toWorld.Inverse().Point(point));
  }
};

template <class T>
const T* Running(const Object& object) {
  const Ref<T> behaviour = object.Get<T>();
  return behaviour && behaviour->IsRunning() ? behaviour : nullptr;
}

// A Graphic is given its placement and greyness through the surface, while any other Renderer gets
// the painter alone.
void DrawOwn(const Object& object, const Surface& surface) {
  for (const auto& behaviour : object.Behaviours()) {
    if (!behaviour->IsRunning()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(behaviour.get())) {
      graphic->GuardDrawing([&] { graphic->Draw(surface); });
    } else if (const auto* renderer = dynamic_cast<const Renderer*>(behaviour.get())) {
      renderer->GuardDrawing([&] { renderer->Draw(surface.painter); });
    }
  }
}

void DrawTree(const Object& object, const Placement& placement, Painter& painter, bool grey) {
  // Tints multiply down the tree: a group of alpha 0.5 inside another of 0.5 draws at 0.25. The
  // outer tint is put back at the end, so that siblings drawn later don't inherit this one. The
  // early return for a faded group comes before the tint is changed, so it has nothing to restore.
  const Color outerTint = painter.Tint();
  if (const auto* group = Running<CanvasGroup>(object)) {
    if (group->alpha <= 0) return;
    painter.SetTint(outerTint * group->tint * Color::White().WithAlpha(group->alpha));
    grey = grey || group->grey;
  }
  if (const auto* button = Running<Button>(object)) grey = grey || button->LooksDisabled();
  DrawOwn(object, {painter, placement.toWorld, placement.area, grey});

  // Pushed after the object's own drawing, so the clip cuts its children and not itself.
  const auto* const clip = Running<RectClip>(object);
  if (clip) painter.PushClip(Slanted(placement.toWorld, placement.area, clip->slant), placement.area);
  for (const auto& child : object.Children()) {
    if (child->IsActive()) DrawTree(*child, placement.Child(*child), painter, grey);
  }
  if (clip) painter.PopClip();
  painter.SetTint(outerTint);
}

// A running pointer or drag handler catches presses without any graphic, which is how a Button
// that draws nothing can be pressed. A graphic alone does so only as a raycast target.
bool CatchesPresses(const Object& object) {
  return std::ranges::any_of(object.Behaviours(), [](const auto& behaviour) {
    const auto* const graphic = dynamic_cast<const Graphic*>(behaviour.get());
    return behaviour->IsRunning() &&
           ((graphic && graphic->raycastTarget) || dynamic_cast<const PointerHandler*>(behaviour.get()) ||
            dynamic_cast<const DragHandler*>(behaviour.get()));
  });
}

Object* RaycastTree(Object& object, const Placement& placement, Vec2 point, bool settled = false) {
  if (const auto* group = Running<CanvasGroup>(object); group && !group->blocksRaycasts) return nullptr;
  const bool inside = placement.Contains(point);
  // Only a clip rules out the children of an object that the point misses; without one they may
  // stick out of their parent and still be hit. The object itself is tested last, because its
  // children lie over it.
  if (!inside && Running<RectClip>(object)) return nullptr;
  for (const auto& child : object.Children() | std::views::reverse) {
    if (!child->IsActive()) continue;
    if (Object* hit = RaycastTree(*child, placement.Child(*child, settled), point, settled)) return hit;
  }
  return inside && CatchesPresses(object) ? &object : nullptr;
}

/// That object, or the nearest above it, that handles presses.
const Object* PressReceiver(const Object* object) {
  const auto handles = [](const auto& behaviour) {
    return behaviour->IsRunning() && dynamic_cast<const PointerHandler*>(behaviour.get());
  };
  while (object && std::ranges::none_of(object->Behaviours(), handles)) object = object->Parent();
  return object;
}

}  // namespace

ZEN_REGISTER(Canvas, CanvasGroup, RectClip);

void Canvas::Describe(Fields& fields) {
  Overlay::Describe(fields);
  fields("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight);
  fields("renderCamera", renderCamera);
}

void Canvas::OnEnable() {
  Overlay::OnEnable();
  FitScreen();
  EventSystem::Current().Add(*this);
}

void Canvas::OnDisable() {
  Overlay::OnDisable();
  EventSystem::Current().Remove(*this);
}

// With a 1920x1080 reference on a 2400x1080 screen the ratios are 1.25 and 1. With no match the
// smaller, 1, gives a canvas of 2400x1080; a match of 0 takes 1.25 and gives 1920x864.
float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  return matchWidthOrHeight ? Lerp(ratio.x, ratio.y, *matchWidthOrHeight) : std::min(ratio.x, ratio.y);
}

void Canvas::FitScreen() {
  Self().SetSizeDelta(Size());
  // Places the bottom left corner at the world's origin whatever the pivot: a 1920x1080 canvas
  // with a pivot of 0.5 goes to (960, 540).
  SetPosition(Size() * Self().Pivot());
}

void Canvas::Draw(Painter& painter) const {
  const Rect screen = Self().WorldRect();
  painter.SetView(screen);
  const Camera* const camera = renderCamera.Get();
  if (camera && camera->background) painter.Fill({}, screen, {*camera->background});
  DrawTree(Self(), Placement::Of(Self()), painter, false);
}

Object* Canvas::Raycast(Vec2 point) const { return RaycastTree(Self(), Placement::Of(Self()), point); }

Canvas::SettledPress Canvas::PressSettled(const Object& root, const Object& target) const {
  std::vector<const Object*> chain;
  // Climbs from the target to the canvas, then places the same objects from the top down. The
  // result stays empty if the target isn't below this canvas, or if the root isn't on the way to
  // it.
  for (const Object* object = &target; object != &Self(); object = object->Parent()) {
    if (!object) return {};
    chain.push_back(object);
  }
  const Placement canvas = Placement::Of(Self());
  Placement placement = canvas;
  std::optional<Placement> rootPlacement;
  for (const Object* object : chain | std::views::reverse) {
    placement = placement.Child(*object, true);
    if (object == &root) rootPlacement = placement;
  }
  if (!rootPlacement) return {};
  const Vec2 centre = placement.toWorld.Point(placement.area.Centre());
  // The search starts at the root, so groups, clips and objects outside it have no say. The cast
  // only fits RaycastTree's signature, which hands back a mutable pointer but changes nothing.
  const Object* const hit = RaycastTree(const_cast<Object&>(root), *rootPlacement, centre, true);
  return {canvas.Contains(centre), hit, PressReceiver(hit)};
}

}  // namespace zen
