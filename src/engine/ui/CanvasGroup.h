#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Fades, tints or greys its object and all below it.
class CanvasGroup final : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    fields("alpha", alpha)("tint", tint)("grey", grey)("blocksRaycasts", blocksRaycasts);
  }

  float alpha = 1;
  Color tint;
  bool grey = false;
  /// Off, presses pass through all of it.
  bool blocksRaycasts = true;
};

}  // namespace zen
