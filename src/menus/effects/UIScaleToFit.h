#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Once, scales its element to the parent's height, and can keep it as wide as it looked before.
class UIScaleToFit final : public Behaviour {
 public:
  enum class eRectOption { None, Height, Width };

  void Describe(Fields& fields) override { fields("ScaleMode", ScaleMode)("KeepSize", KeepSize); }
  void Start() override { StartRoutine(CRScaleToFit()); }

  eRectOption ScaleMode = eRectOption::None;
  eRectOption KeepSize = eRectOption::None;

 private:
  Routine CRScaleToFit();
};

}  // namespace zen
