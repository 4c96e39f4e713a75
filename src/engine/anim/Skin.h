#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"

namespace zen {

/// What a puppet wears. skeletons/fighter.yaml explains the file.
struct Skin {
  /// Loads skins/`name`.yaml; null if there is none.
  static const Skin* Find(std::string_view name);
  /// Like `Find`, but a missing skin is logged.
  static const Skin* Load(std::string_view name);
  /// What was wrong with skins/`name`.yaml, if it couldn't be read.
  static std::string ProblemOf(std::string_view name);
  void Describe(Fields& fields);

  Color CoreColor() const { return energy[0]; }
  Color GlowColor() const { return energy[1]; }

  std::string name;
  Palette palette;
  std::array<Color, 2> energy;
  /// Already in the palette's colours.
  std::map<std::string, const Sprite*, std::less<>> pieces;
  std::map<std::string, Vec2, std::less<>> scale;
  /// Replace the skeleton's mounts of the same names.
  Mounts mounts;
};

}  // namespace zen
