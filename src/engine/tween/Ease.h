#pragma once

namespace zen {

enum class Ease {
  Linear,
  /// Holds the start until the very end.
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  OutCirc,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// Maps 0 to 0 and 1 to 1; in between, some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace zen
