#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class ClipAnimator;
class Label;

/// One side's combo counter. It shows and hides its parent object.
class HitCountEffect final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Validate(const Data& source, Reader& reader) override;
  void Update() override;

  void SetHit();

 private:
  bool IsComboOver() const;

  /// In a combo, the old count rolls out of the first label as the new one rolls into the second.
  Ref<Label> NUMBER_01;
  Ref<Label> NUMBER_02;
  Ref<Label> hitText1;
  Ref<ClipAnimator> EffectAnimator;

  int mCurrentHit = 0;
  double mLastHitTime = -999;
};

}  // namespace zen
