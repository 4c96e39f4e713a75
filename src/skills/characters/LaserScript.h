#pragma once

#include "skills/characters/UltimateScript.h"

namespace zen {

/// An ultimate with a laser step: a flare on the fighter's body, two lines out of it, and a series of hits.
class LaserScript : public UltimateScript {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// One frame of it. The series ends the step.
  void FireLaser(std::size_t hitsAddOn, std::size_t series, std::size_t linesAddOn);
  void StopLaser(std::size_t linesAddOn) const;

 private:
  CastEffect laserBeam;
  Maybe<Ref<Object>> laserHitPrefab;
  // Its ends, in the frame of the fighter's body.
  Vec2 spawnPoint{};
  Vec2 laserEndPoint{};
};

}  // namespace zen
