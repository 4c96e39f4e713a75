#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class Canvas;
class CanvasGroup;

/// Fades a control while the fight goes on behind it: a fighter or an effect. Far apart, the fighters stand
/// at the sides of a wide view, beneath the buttons, and a blow against the wall plays out there.
class SeeThrough final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("fightOrder", fightOrder); }
  void Awake() override;
  void LateUpdate() override;

  /// While a lesson points at this control, it stays clear whatever is behind it.
  void KeepClear(bool kept) { mKeptClear = kept; }

 private:
  /// The middle of the control, in the world.
  Rect Behind(const Canvas& canvas) const;

  /// What is drawn above this is the fight: the fighters, their shadows and effects. The arena and the
  /// darkening of an ultimate are drawn at or below it.
  int fightOrder = -250;
  Ref<CanvasGroup> mGroup;
  bool mKeptClear = false;
};

}  // namespace zen
