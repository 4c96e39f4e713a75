/*
 * Plays a series of hits from its own timers: a frame in which none is due does nothing, and a due
 * one may first step the owner closer, then lands a hit and moves on to the next timer. The last
 * hit is hard unless the options ask for normal ones only. Each series keeps its own progress
 * until a reload rearms them all.
 */
#include "skills/addons/MultiHitControl.h"

#include "engine/core/Random.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/addons/DashingControl.h"

namespace zen {
namespace {

constexpr float kScatterX = 7.5F;
constexpr int kScatterY = 10;
constexpr float kDescentStart = 25;

}  // namespace

ZEN_REGISTER(MultiHitControl);

void MultiHitData::Describe(Fields& fields) {
  fields("hitTimers", hitTimers)("randomizeHitPosition", randomizeHitPosition)("noHitEffect", noHitEffect);
  fields("descendingHitPosition", descendingHitPosition)("descendRate", descendRate);
}

void MultiHitControl::ReloadInformation() {
  AddOn::ReloadInformation();
  for (MultiHitData& series : multiHitData) series.hitTimers.Rearm();
}

void MultiHitControl::MultiHit(std::size_t dataNum, const MultiHitOptions& options) {
  MultiHitData& series = multiHitData.at(dataNum);
  // The step ends in a call after the last hit, not with it, because the series is over only once
  // `Next` has gone past its end.
  if (series.hitTimers.IsOver() && options.endStep) parentSkill->EndStep();
  if (!series.hitTimers.Tick()) return;

  if (DashingControl* dash = options.MultiHitAndMove ? Self().Get<DashingControl>() : nullptr) {
    // A dash that has arrived stays stopped under `doesNotEndStep`, so without the restart later
    // hits would bring no more movement.
    dash->RestartDasing();
    dash->DashTowardsEnemy(
        {.disableBodyCollier = true, .doesNotEndStep = true, .bonusDashSpeed = options.bonusDashSpeed});
  }
  if (series.hitTimers.IsLast() && !options.allNormalHit) {
    parentSkill->HitHard(options.bigEffectPosition);
  } else {
    parentSkill->HitNormal(SmallEffectPosition(series, options.smallEffectPosition),
                           {options.alternativeHitFxTemplate, series.noHitEffect});
  }
  // This comes last, because `IsLast` and `Index` above must still refer to the hit being landed.
  series.hitTimers.Next();
}

Vec2 MultiHitControl::SmallEffectPosition(const MultiHitData& series, Vec2 asked) const {
  if (series.descendingHitPosition) {
    // Overrides both the position asked for and the random scatter. At a rate of 10, the first
    // three hits pass offsets of -25, -15 and -5.
    const float descent = series.descendRate * static_cast<float>(series.hitTimers.Index());
    return opponent->Position() - opponent->CalculatorSpawnPosition({0, descent - kDescentStart});
  }
  if (!series.randomizeHitPosition) return asked;
  return asked + Vec2{Random::Range(-kScatterX, kScatterX), Random::Range(-kScatterY, kScatterY)};
}

}  // namespace zen
