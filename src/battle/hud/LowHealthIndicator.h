#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class Image;

/// Pulses an image around the alpha that its template gave it.
class LowHealthIndicator final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

 private:
  Ref<Image> img;
  float fadeSpeed = 1.25F;
  int direction = 1;
  float changeDirectionTimer = 0.25F;
  float curChangeDirTimer = 0;
};

}  // namespace zen
