/*
 * Supplies the laser step that derived scripts call once a frame. FireLaser places the ray by the
 * fighter's body, then passes it to the flare, the hits and the lines; StopLaser clears the flare
 * and the lines for a script that goes on afterwards.
 */
#include "skills/characters/LaserScript.h"

#include "fight/fighter/BaseCharacter.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MultiHitControl.h"

namespace zen {
namespace {

constexpr Vec2 kScorchPoint{0, 5};

}  // namespace

void LaserScript::Describe(Fields& fields) {
  UltimateScript::Describe(fields);
  fields("laserBeamPrefab", laserBeam)("laserHitPrefab", laserHitPrefab);
  fields("spawnPoint", spawnPoint)("laserEndPoint", laserEndPoint);
}

void LaserScript::FireLaser(std::size_t hitsAddOn, std::size_t series, std::size_t linesAddOn) {
  // Worked out anew in each frame, so the ray keeps to the body as it moves or turns.
  const LineRenderderControl::Segment ray{owner->CalculatorSpawnPosition(spawnPoint),
                                          owner->CalculatorSpawnPosition(laserEndPoint)};
  if (Object* flare = laserBeam.Follow(*owner, ray.start)) flare->SetRight(owner->GetAtkDirection());
  AddOnAt<MultiHitControl>(hitsAddOn).MultiHit(series, {.smallEffectPosition = kScorchPoint,
                                                        .alternativeHitFxTemplate = laserHitPrefab.Get(),
                                                        .endStep = true});
  // Both lines lie on the same segment, which is why the scripts ask for two.
  AddOnAt<LineRenderderControl>(linesAddOn).SetLineRenderer({ray, ray});
}

void LaserScript::StopLaser(std::size_t linesAddOn) const {
  laserBeam.Hide();
  AddOnAt<LineRenderderControl>(linesAddOn).TurnOffLineRenderer();
}

}  // namespace zen
