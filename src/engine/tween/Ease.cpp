/*
 * Turns linear progress into eased progress. Most families are written once, as the curve that
 * starts slowly, and Out and InOut derive the others from it. Eased answers for the two ends
 * itself, so a curve needn't hit 0 and 1 exactly, as Elastic doesn't at 0.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace zen {
namespace {

template <int Exponent>
float Power(float t) {
  if constexpr (Exponent == 1) {
    return t;
  } else {
    return t * Power<Exponent - 1>(t);
  }
}

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

float Circle(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158F;  // by a tenth
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F); }

/// Four arcs of one parabola, each a quarter as high as the one before.
float BounceOut(float t) {
  // Scaled so that the last arc ends at 1: t = 1 gives x = 2.75, and 0.125 squared plus 0.984375
  // is 1.
  const float x = t * 2.75F;
  if (x < 1) return x * x;
  if (x < 2) return Power<2>(x - 1.5F) + 0.75F;
  if (x < 2.5F) return Power<2>(x - 2.25F) + 0.9375F;
  return Power<2>(x - 2.625F) + 0.984375F;
}

using Curve = float (*)(float);

// Runs the curve backwards and upside down: for Power<2>, t = 0.25 gives 1 - 0.5625 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }

float InOut(Curve in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Power<2>(t);
    case Ease::OutQuad: return Out(Power<2>, t);
    case Ease::InOutQuad: return InOut(Power<2>, t);
    case Ease::InCubic: return Power<3>(t);
    case Ease::OutCubic: return Out(Power<3>, t);
    case Ease::InOutCubic: return InOut(Power<3>, t);
    case Ease::InQuart: return Power<4>(t);
    case Ease::OutQuart: return Out(Power<4>, t);
    case Ease::InQuint: return Power<5>(t);
    case Ease::OutQuint: return Out(Power<5>, t);
    case Ease::OutCirc: return Out(Circle, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return BounceOut(t);
  }
  return t;
}

}  // namespace zen
