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
  static std::vector<Vertex> bands;  // kept so that drawing allocates nothing
  bands.clear();
  Curve<Color>::Key from{0, colors.keys.front().value};
  const auto addBandUpTo = [&from](const Curve<Color>::Key& to) {
    std::ranges::copy(QuadOf({{0, from.time}, {1, to.time}}, {}, from.value, to.value),
                      std::back_inserter(bands));
    from = to;
  };
  std::ranges::for_each(colors.keys, addBandUpTo);
  addBandUpTo({1, from.value});
  painter.DrawQuads(nullptr, Self().ToWorld() * layout, bands, {.blend = blend});
}

}  // namespace zen
