#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace zen {

/// Knows the running cameras, renderers and overlays of a world.
class RenderSystem final : public System {
 public:
  static RenderSystem& Current() { return World::Get<RenderSystem>(); }

  /// Tells the objects that have left every camera's view.
  void Run(Phase phase) override;
  /// Draws the cameras by depth, then the overlays. Returns the number of draw calls.
  int Draw(Painter& painter, Painter::Art art);
  bool IsVisible(const Renderer& renderer) const;

  BehaviourList<Camera> cameras;
  BehaviourList<Renderer> renderers;
  BehaviourList<Overlay> overlays;

 private:
  bool IsOnOverlay(const Renderer& renderer) const;
  void DrawCamera(Painter& painter, const Camera& camera) const;

  // In drawing order; kept only so that a frame allocates nothing.
  std::vector<Camera*> mCameras;
  std::vector<Renderer*> mRenderers;
  std::vector<Overlay*> mOverlays;
};

}  // namespace zen
