#include "engine/anim/Skin.h"

namespace zen {
namespace {

constexpr Color kShadow = Color::Rgb(0x2a1655);
constexpr float kShadowShare = 0.38F;

Palette WithShades(const Palette& palette) {
  Palette shaded = palette;
  for (const auto& [name, color] : palette)
    shaded.emplace(name + "-shade", Lerp(color, kShadow, kShadowShare));
  return shaded;
}

}  // namespace

const Skin* Skin::Find(std::string_view name) {
  return Assets::Cached<Skin>(name, [name]() -> std::shared_ptr<Skin> {
    const std::string path = fmt::format("skins/{}", name);
    // One that isn't there is reported by the loader, as one that can't be read is.
    const Skin* const source = Assets::Load<Skin>(path);
    if (!source) return nullptr;
    auto skin = std::make_shared<Skin>(*source);
    skin->name = name;
    skin->palette = WithShades(skin->palette);
    for (auto& [piece, sprite] : skin->pieces) {
      if (sprite) sprite = sprite->WithPalette(skin->palette);
    }
    return skin;
  });
}

std::string Skin::ProblemOf(std::string_view name) {
  return Assets::ProblemOf(fmt::format("skins/{}", name));
}

const Skin* Skin::Load(std::string_view name) { return Find(name); }

void Skin::Describe(Fields& fields) {
  // A skin may only move mounts, and a piece may be left bare.
  fields("palette", palette)("energy", energy).Optional()("pieces", pieces);
  fields("scale", scale)("mounts", mounts);
}

}  // namespace zen
