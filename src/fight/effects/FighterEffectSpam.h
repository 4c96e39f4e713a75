#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class AudioHandle;

/// An effect and where on the fighter it appears.
struct FighterEffectItem {
  void Describe(Fields& fields) { fields("effectTemplate", effectTemplate)("offset", offset); }

  Maybe<Ref<Object>> effectTemplate;
  Vec2 offset{};
};

/// Makes a fighter's effects and projectiles, at the arena's scale and in its energy colours.
class FighterEffectSpam final : public Behaviour {
 public:
  /// One unit of an effect template is this many units of the arena.
  static constexpr float kWorldScale = 20;

  void Describe(Fields& fields) override;
  /// It plays the fighter's sounds, and spawns under its first child.
  void Need(Needs& needs) override;
  void OnDestroy() override;

  void Init();

  /// A new top-level copy, which the caller keeps. Null for no template.
  Object* SpawnEffect(const Object* effectTemplate);
  Object* SpawnPrefab(const Object* source) { return SpawnEffect(source); }
  void DespawnEffect(Object* effect) { Despawn(effect, 0); }
  void Despawn(Object* effect, float delay);
  void DespawnEffects(std::vector<Ref<Object>>& effects);

  /// Follows the body's facing and tilt.
  Vec2 CalculatorSpawnPosition(Vec2 offset) const;
  /// Follows neither.
  Vec2 CalculatorSpawnPosition2(Vec2 offset) const;

  // The fighter's own effects. One that has switched itself off is used again, so these allocate only
  // the first time.
  void SpawnJumpFX();
  Object* SpawnMoveFX(bool flip);
  Object* SpawnSmokeFX();
  void SpawnBlockFX(Vec2 position);
  /// At most two a second. `direction` is positive for the right wall.
  void SpawnWallHitFX(Vec2 position, float direction);
  void ActiveSuperAuraFX();
  void ShowDash(bool show, bool forward);
  /// Starts or ends the charging sounds; ending also removes the dash trails. Always gives null.
  Object* ShowAura(bool show, bool unused = false, Color first = {}, Color second = {});

  // Hooks that the fighter's states call and that need nothing here.
  void AddNewEffect(const Object* /*effectTemplate*/, int /*count*/, int /*limit*/) {}
  void AddPoolEffect(const Object* /*effectTemplate*/, int /*count*/, int /*limit*/) {}
  void ShowAuraTranform(bool /*show*/, Color /*color*/) {}
  void SpawnGroundSmashFX() {}

 private:
  struct Copy {
    const Object* source;
    Ref<Object> object;
  };

  Object* Make(const Object& source);
  Object* Show(const FighterEffectItem& item, Vec2 position, Vec2 scale, Object* parent = nullptr);
  void HideDashTrails();

  FighterEffectItem jumpFX;
  FighterEffectItem moveFX;
  FighterEffectItem smokeFX;
  FighterEffectItem dashForwardFX;
  FighterEffectItem dashBackFX;
  FighterEffectItem blockFx;
  FighterEffectItem wallHitFX;
  FighterEffectItem superAuraFx;

  /// The body, which turns with the fighter's facing.
  Ref<Object> _trans;
  Ref<Object> _tmpTrans;
  Ref<AudioHandle> audioHandle;
  /// The dash trails that are showing.
  std::vector<Ref<Object>> objectSpawn;
  std::vector<Copy> mCopies;
  /// The earliest time of the next wall-hit effect.
  double mLastSpawnWallFX = -1;
};

}  // namespace zen
