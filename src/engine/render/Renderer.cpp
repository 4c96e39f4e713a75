/*
 * Enters renderers and overlays in the current RenderSystem's lists while they are enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace zen {

// Forgets visibility from before a disable, so coming back out of view isn't reported as leaving.
void Renderer::OnEnable() {
  mWasVisible = false;
  RenderSystem::Current().renderers.Add(*this);
}

void Renderer::OnDisable() { RenderSystem::Current().renderers.Remove(*this); }

bool Renderer::IsVisible() const { return IsRunning() && RenderSystem::Current().IsVisible(*this); }

void Overlay::OnEnable() { RenderSystem::Current().overlays.Add(*this); }

void Overlay::OnDisable() { RenderSystem::Current().overlays.Remove(*this); }

}  // namespace zen
