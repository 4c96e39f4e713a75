#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// One series of hits.
struct MultiHitData {
  void Describe(Fields& fields);

  TimerSeries hitTimers;
  bool randomizeHitPosition = false;
  bool noHitEffect = false;
  /// The effects walk down the opponent, `descendRate` with each hit.
  bool descendingHitPosition = false;
  float descendRate = 0;
};

struct MultiHitOptions {
  Vec2 smallEffectPosition{};
  Vec2 bigEffectPosition{};
  const Object* alternativeHitFxTemplate = nullptr;
  bool allNormalHit = false;
  /// Before each hit, the `DashingControl` on this object takes a step toward the opponent.
  bool MultiHitAndMove = false;
  bool endStep = false;
  float bonusDashSpeed = 0;
};

/// Lands timed series of hits, each ending in a hard one.
class MultiHitControl final : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("multiHitData", multiHitData); }
  void ReloadInformation() override;

  /// One frame of series `dataNum`. It lands at most one hit.
  void MultiHit(std::size_t dataNum, const MultiHitOptions& options = {});

  std::vector<MultiHitData> multiHitData;

 private:
  Vec2 SmallEffectPosition(const MultiHitData& series, Vec2 asked) const;
};

}  // namespace zen
