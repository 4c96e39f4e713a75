#pragma once

#include <string>

#include "engine/assets/LazyTemplate.h"
#include "engine/core/Maybe.h"

namespace zen {

/// An effect that a state shows: what, when and where.
struct ParticleEffect {
  void Describe(Fields& fields);

  /// Written `template` in the assets. Lazy, because the menus read all thirty definitions at launch.
  Maybe<LazyTemplate> templateObject;
  /// Seconds into the state.
  float timeCreate = 0;
  /// In the frame of the fighter's body, so a positive x is ahead of it.
  Vec2 offset{};
  bool isAutoDestroy = false;
};

/// A skill object that a state spawns.
struct Projectile : ParticleEffect {
  void Describe(Fields& fields);

  /// The template remembered under `templatePath`, or null.
  Object* loadedTemplate() const;
  void SetLoadedTemplate(Object* loaded) const;

  float startDelay = 0;
  std::string templatePath;
};

}  // namespace zen
