#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Marks a button that a menu tutorial may point at, by the name of its object.
class TutorialButton final : public Behaviour {
 public:
  void Need(Needs& needs) override;
  /// Starts listening for a click.
  void StartTutorial();
  /// Shown, and not disabled.
  bool IsPressable() const;

  bool Clicked = false;
};

}  // namespace zen
