#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
class BaseSkill;
class LazyTemplate;

/// A fighter's blasts, hit effects and ultimate skill object, made ahead so that a hit creates nothing.
/// An object is free while it is inactive.
class PoolingList final : public Behaviour {
 public:
  using Pool = std::vector<Ref<Object>>;

  void Awake() override;
  void OnDestroy() override;

  void OnCharacterCreation();
  /// Makes the ultimate skill object and gives it its warm-up start.
  void CreateUltimates();
  /// `characterSkillControl`, made anew if the last cast used it up. Null if the fighter has none.
  Object* Ultimate();
  /// Starts a skill of this fighter's, made from `source`. A template that doesn't suit its script is logged
  /// here, once for all callers; false if it failed.
  bool Start(BaseSkill& skill, const Object& source) const;
  /// Starts the script of a cast; one that fails is given up for the fight.
  bool StartUltimate(BaseSkill& skill);
  /// After a script of it failed, the fighter casts its ultimate no more in this fight.
  void GiveUpUltimate();
  bool HasBrokenUltimate() const { return mUltimateBroken; }
  /// The file of the ultimate's template and the fighter's id, for messages.
  std::string DescribeUltimate() const;

  /// The first free object, or null.
  static Object* availablePoolObject(const Pool& list);
  /// Places and activates the first free object. With none free, it shows nothing and gives null.
  static Object* Show(const Pool& list, Vec2 position);

  Ref<BaseCharacter> owner;
  Ref<Object> characterSkillControl;
  Pool normalSKLProjectiles;
  Pool normalSKLHitEffects;
  /// Always empty.
  Pool ultimateHitEffects;
  Pool hitFxPool;
  Pool strongHitFxPool;
  Pool ultiNormalHitFxList;
  Pool ultiStrongHitFxList;

  // The templates from which the pools are made.
  Ref<Object> normalSkillObj;
  Ref<Object> normalSkillHitEffect;
  Ref<Object> normalHitFx;
  Ref<Object> strongHitFx;
  Ref<Object> ultNormalHitFx;
  Ref<Object> ultStrongHitFx;

 private:
  bool mUltimateBroken = false;

  /// The ultimate's template at the current power level, or null if the fighter has none.
  const LazyTemplate* UltimateTemplate() const;

  /// Whether the fighter's rig has each part that the ultimate aims from; logs the first that it lacks.
  bool HasRigFor(Object& ultimate) const;
  void CreateObject();
  void Fill(Pool& pool, const Object* source, int count);
  Object* MakeSpare(const Object* source);
};

}  // namespace zen
