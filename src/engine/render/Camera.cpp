/*
 * Registers running cameras with the current RenderSystem, picks the main one among them, and
 * derives the mapping between world and screen from position, angle and view size.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"

namespace zen {

ZEN_REGISTER(Camera);

Camera* Camera::Main() {
  const std::vector<Camera*>& cameras = RenderSystem::Current().cameras.Items();
  // Tuples compare from the left: the tag outranks depth, and the latest created wins a tie.
  const auto main = std::ranges::max_element(cameras, {}, [](const Camera* camera) {
    return std::tuple(camera->Self().tag == "MainCamera", camera->depth, camera->CreationOrder());
  });
  return main == cameras.end() ? nullptr : *main;
}

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize)("depth", depth);
  fields("cullingMask", cullingMask)("background", background);
}

void Camera::OnEnable() { RenderSystem::Current().cameras.Add(*this); }

void Camera::OnDisable() { RenderSystem::Current().cameras.Remove(*this); }

Rect Camera::View() const {
  return Affine::From(Position(), Self().Angle()).Bounds(Rect::Around({}, ViewSize()));
}

Affine Camera::ToScreen() const {
  // At 800 pixels high and an orthographicSize of 100, a unit covers 800 / 200 = 4 pixels.
  const Affine zoom = Affine::From(Screen::Size() / 2.F, 0, Screen::Size() / ViewSize());
  return zoom * Affine::From(Position(), Self().Angle()).Inverse();
}

}  // namespace zen
