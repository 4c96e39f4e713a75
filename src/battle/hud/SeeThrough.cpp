#include "battle/hud/SeeThrough.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"

namespace zen {
namespace {

constexpr float kFadedAlpha = 0.35F;
constexpr float kFadeRate = 10;

}  // namespace

ZEN_REGISTER(SeeThrough);

void SeeThrough::Awake() { mGroup = Self().GetOrAdd<CanvasGroup>(); }

void SeeThrough::LateUpdate() {
  if (!BattleManager::IsInstanceValid()) return;
  const BattleManager& battle = *BattleManager::I();
  const bool inTheWay =
      Covers(battle.PlayerInfo.CurrentCharacter()) || Covers(battle.NPCInfo.CurrentCharacter());
  mGroup->alpha = Lerp(mGroup->alpha, inTheWay ? kFadedAlpha : 1, kFadeRate * Time::UnscaledDelta());
}

bool SeeThrough::Covers(const BaseCharacter* fighter) const {
  if (!fighter) return false;
  const Ref<Canvas> canvas = Self().GetInParent<Canvas>();
  const Ref<Camera> camera = Camera::Main();
  const auto onCanvas = [&](Vec2 point) { return canvas->ScreenToWorld(camera->WorldToScreen(point)); };
  const Rect body = Rect::Around(fighter->Position(), fighter->physicHandler->colliderSize);
  // A fighter that only brushes the rim is seen well enough.
  const Rect middle = Rect::Around(Position(), Self().Size() / 2.F);
  return middle.Overlaps({onCanvas(body.min), onCanvas(body.max)});
}

}  // namespace zen
