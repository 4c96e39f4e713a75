/*
 * Keeps the lists of running cameras, renderers and overlays, and uses them twice: Run compares
 * each renderer's visibility with its last known state to tell objects that went out of view, and
 * Draw sorts copies of the lists and paints cameras first, overlays after. Renderers below an
 * overlay are left out of both, as the overlay draws them itself.
 */
#include "engine/render/RenderSystem.h"

namespace zen {
namespace {

constexpr Color kDefaultBackground = Color::Rgb(0x150F33);

template <class T>
void Sort(std::vector<T*>& sorted, const BehaviourList<T>& all, int T::*rank) {
  sorted = all.Items();
  // Creation order breaks ties, so things of equal rank keep the same order from frame to frame.
  std::ranges::sort(sorted, {},
                    [rank](const T* item) { return std::pair(item->*rank, item->CreationOrder()); });
}

void NotifyInvisible(const Object& object) {
  // By index, because the hook may add a behaviour.
  for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
    Behaviour& behaviour = *object.Behaviours()[i];
    if (behaviour.IsRunning()) behaviour.Guard("OnBecameInvisible", [&] { behaviour.OnBecameInvisible(); });
  }
}

}  // namespace

void RenderSystem::Run(Phase phase) {
  if (phase != Phase::Visibility) return;
  renderers.ForEach([this](Renderer& renderer) {
    // Most renderers are alone on their object, with nobody to tell.
    if (renderer.Self().Behaviours().size() == 1) return;
    const bool visible = IsVisible(renderer);
    // The exchange stores the new state on every run, so the hook is called once per departure,
    // not on each frame out of view.
    if (std::exchange(renderer.mWasVisible, visible) && !visible) NotifyInvisible(renderer.Self());
  });
}

bool RenderSystem::IsVisible(const Renderer& renderer) const {
  if (IsOnOverlay(renderer)) return false;
  const Rect bounds = renderer.Bounds();
  return std::ranges::any_of(cameras.Items(), [&](const Camera* camera) {
    return camera->cullingMask.Contains(renderer.Self().layer) && camera->View().Overlaps(bounds);
  });
}

bool RenderSystem::IsOnOverlay(const Renderer& renderer) const {
  for (const Object* object = &renderer.Self(); object; object = object->Parent()) {
    if (std::ranges::any_of(overlays.Items(), [object](const Overlay* o) { return &o->Self() == object; }))
      return true;
  }
  return false;
}

int RenderSystem::Draw(Painter& painter, Painter::Art art) {
  Sort(mCameras, cameras, &Camera::depth);
  Sort(mRenderers, renderers, &Renderer::sortingOrder);
  Sort(mOverlays, overlays, &Overlay::sortingOrder);
  std::erase_if(mRenderers, [this](const Renderer* renderer) { return IsOnOverlay(*renderer); });

  std::size_t first = 0;
  Color background = kDefaultBackground;
  // Finds the last camera in depth order that has a background. Those before it are skipped: with
  // three cameras and backgrounds on the first two, drawing starts at the second. If none has one,
  // all are drawn over the default colour.
  for (std::size_t i = 0; i < mCameras.size(); ++i) {
    if (!mCameras[i]->background) continue;
    first = i;
    background = *mCameras[i]->background;
  }

  painter.BeginFrame(background, art);
  for (const Camera* camera : std::span(mCameras).subspan(first)) DrawCamera(painter, *camera);
  for (const Overlay* overlay : mOverlays) {
    // Set again for each overlay, since the one before may have changed the view.
    painter.SetView(Affine{});
    overlay->GuardDrawing([&] { overlay->Draw(painter); });
  }
  return painter.EndFrame();
}

void RenderSystem::DrawCamera(Painter& painter, const Camera& camera) const {
  painter.SetView(camera.ToScreen());
  for (const Renderer* renderer : mRenderers) {
    if (camera.cullingMask.Contains(renderer->Self().layer))
      renderer->GuardDrawing([&] { renderer->Draw(painter); });
  }
}

}  // namespace zen
