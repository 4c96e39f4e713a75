#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// Scales an image that keeps its proportions up, once, until it covers its rectangle.
class ImageAutoFit final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Start() override;

 private:
  bool AutoDestroy = false;
};

}  // namespace zen
