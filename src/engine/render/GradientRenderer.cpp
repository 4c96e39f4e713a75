#include "engine/render/GradientRenderer.h"

namespace zen {

ZEN_REGISTER(GradientRenderer);

void GradientRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("size", size)("colors", colors)("horizontal", horizontal)("blend", blend);
}

void GradientRenderer::Draw(Painter& painter) const {
  // The bands are laid out in a unit square, in which the colours run along y.
  const Affine layout = horizontal ? Affine{{0, size.y}, {size.x, 0}, -size / 2.F}
                                   : Affine{{size.x, 0}, {0, -size.y}, Vec2{-size.x, size.y} / 2.F};
  const Affine toWorld = Self().ToWorld() * layout;
  Curve<Color>::Key from{0, colors.keys.front().value};
  const auto drawUpTo = [&](const Curve<Color>::Key& to) {
    const Quad band = QuadOf({{0, from.time}, {1, to.time}}, {}, from.value, to.value);
    if (to.time > from.time) painter.DrawQuad(nullptr, toWorld, band, {.blend = blend});
    from = to;
  };
  std::ranges::for_each(colors.keys, drawUpTo);
  drawUpTo({1, from.value});
}

}  // namespace zen
