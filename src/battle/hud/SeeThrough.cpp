#include "battle/hud/SeeThrough.h"

#include <array>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "fight/BattleManager.h"

namespace zen {
namespace {

constexpr float kFadedAlpha = 0.25F;
// Quick to fade and slow to return, so that a run of blows doesn't make it flicker.
constexpr float kFadeRate = 10;
constexpr float kReturnRate = 4;

/// Where the fight is drawn this frame. Every control asks, so it is gathered once a frame.
struct FightShapes {
  std::int64_t frame = -1;
  int order = 0;
  int count = 0;
  std::array<Rect, 48> bounds;  // the last takes in any more, so that a frame allocates nothing
};

const FightShapes& Gather(int order) {
  static FightShapes shapes;
  if (shapes.frame == Time::Frame() && shapes.order == order) return shapes;
  shapes.frame = Time::Frame();
  shapes.order = order;
  shapes.count = 0;
  RenderSystem::Current().renderers.ForEach([order](const Renderer& renderer) {
    if (renderer.sortingOrder <= order || !renderer.IsVisible()) return;
    const Rect bounds = renderer.Bounds();
    if (shapes.count < static_cast<int>(shapes.bounds.size())) {
      shapes.bounds[shapes.count++] = bounds;
    } else {
      shapes.bounds.back() = shapes.bounds.back().Union(bounds);
    }
  });
  return shapes;
}

}  // namespace

ZEN_REGISTER(SeeThrough);

void SeeThrough::Awake() { mGroup = Self().GetOrAdd<CanvasGroup>(); }

void SeeThrough::LateUpdate() {
  if (mKeptClear) {
    mGroup->alpha = 1;
    return;
  }
  const Ref<Canvas> canvas = Self().GetInParent<Canvas>();
  if (!BattleManager::IsInstanceValid() || !Camera::Main() || !canvas) return;
  const Rect behind = Behind(*canvas);
  const FightShapes& shapes = Gather(fightOrder);
  bool inTheWay = false;
  for (int i = 0; i < shapes.count && !inTheWay; ++i) inTheWay = behind.Overlaps(shapes.bounds[i]);
  mGroup->alpha = Lerp(mGroup->alpha, inTheWay ? kFadedAlpha : 1,
                       (inTheWay ? kFadeRate : kReturnRate) * Time::UnscaledDelta());
}

Rect SeeThrough::Behind(const Canvas& canvas) const {
  const Camera& camera = *Camera::Main();
  const auto inWorld = [&](Vec2 point) { return camera.ScreenToWorld(canvas.WorldToScreen(point)); };
  // What only brushes the rim is seen well enough.
  const Rect middle = Rect::Around(Position(), Self().Size() / 2.F);
  const Vec2 a = inWorld(middle.min);
  const Vec2 b = inWorld(middle.max);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace zen
