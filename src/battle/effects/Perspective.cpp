/*
 * Gives a flat world depth, measured from the main camera. Layers shift by a share of the camera's
 * travel, and the floor narrows toward a horizon. Bounds and Tile both go through Project, so
 * culling and drawing agree.
 */
#include "battle/effects/Perspective.h"

#include "engine/render/Camera.h"

namespace zen {
namespace {

float EyeX() {
  const Camera* const camera = Camera::Main();
  return camera ? camera->Position().x : 0;
}

}  // namespace

ZEN_REGISTER(DepthLayer, FloorRenderer);

void DepthLayer::LateUpdate() {
  // Worked out from the rest position each time, so errors can't add up. With a follow of 0.25, a
  // camera 40 past the eye moves the layer by 10.
  if (const Camera* camera = Camera::Main()) SetPosition(mRestPosition + follow * (camera->Position() - eye));
}

void FloorRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite)("tileWidth", tileWidth)("tiles", tiles)("backColor", backColor)("frontColor",
                                                                                           frontColor);
  fields("front", front)("back", back)("horizon", horizon);
}

// Pulls a point toward the eye's x as it gets higher. With the horizon at 70, a height of 20
// scales by 5/7, so a point 70 to the right lands 50 to the right.
Vec2 FloorRenderer::Project(float across, float height, float eyeX) const {
  const Vec2 origin = Position();
  return {eyeX + (origin.x + across - eyeX) * ScaleAt(height), origin.y + height};
}

Rect FloorRenderer::Bounds() const {
  const float half = tileWidth * static_cast<float>(tiles) / 2;
  const auto edge = [half, eyeX = EyeX(), this](float height) {
    return Rect{Project(-half, height, eyeX), Project(half, height, eyeX)};
  };
  return edge(front).Union(edge(back));
}

void FloorRenderer::Draw(Painter& painter) const {
  if (!painter.CanSee(Bounds())) return;
  const float eyeX = EyeX();
  // The first tile decides how finely the art is rasterised, so the least slanted one leads.
  const int nearest = RoundToInt((eyeX - Position().x) / tileWidth + static_cast<float>(tiles - 1) / 2);
  // Clamped, since the eye may be beyond either end of the row. The loop wraps around: five tiles
  // starting at 3 go 3, 4, 0, 1, 2.
  const int first = std::max(0, std::min(nearest, tiles - 1));
  mQuads.clear();
  for (int i = 0; i < tiles; ++i)
    std::ranges::copy(Tile((first + i) % tiles, eyeX), std::back_inserter(mQuads));
  painter.DrawQuads(sprite.Get(), {}, mQuads);
}

Quad FloorRenderer::Tile(int index, float eyeX) const {
  const float left = (static_cast<float>(index) - static_cast<float>(tiles) / 2) * tileWidth;
  const float right = left + tileWidth;
  // The share of the art's width left free on each side of its back edge. The default heights give
  // scales of 5/7 and 12/7, hence (1 - 5/12) / 2, about 0.29.
  const float inset = (1 - ScaleAt(back) / ScaleAt(front)) / 2;
  return {{{Project(left, front, eyeX), {0, 0}, frontColor},
           {Project(right, front, eyeX), {1, 0}, frontColor},
           {Project(right, back, eyeX), {1 - inset, 1}, backColor},
           {Project(left, back, eyeX), {inset, 1}, backColor}}};
}

}  // namespace zen
