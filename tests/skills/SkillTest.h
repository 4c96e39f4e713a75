#pragma once

#include "engine/assets/Assets.h"
#include "fight/PoolingList.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/states/CharacterSkillStates.h"
#include "skills/BaseSkill.h"
#include "support/FightTest.h"

namespace zen {

/// A fight in which skill objects are started by hand.
class SkillTest : public FightTest {
 protected:
  /// The fighters stand 200 apart, and `hits` collects what the computer's takes.
  void Begin(int player = 1, int opponent = 16, const std::string& mode = "TRAINING") {
    StartFight(mode, player, opponent);
    PlaceApart(200);
    hits.clear();
    Npc().wasHit.Subscribe(nullptr, [this](const HitData& hit) { hits.push_back(hit); });
  }

  static Ref<BaseSkill> Cast(BaseCharacter& caster) {
    caster.ChangeState(caster.ultimateSkillState);
    return caster.pool->characterSkillControl->Get<BaseSkill>();
  }
  /// In the ultimate state, with the fighter's own ultimate taken away.
  static void CastNothing(BaseCharacter& caster) { Cast(caster)->SetActive(false); }

  /// Spawns a template that is written in the test, and starts its skill.
  Ref<BaseSkill> Launch(BaseCharacter& owner, Vec2 position, const std::string& yaml) {
    const std::string path = fmt::format("Test{}", ++mLaunched);
    Assets::AddFile(path + ".yaml", yaml);
    Object& object = *owner.effectSpam->SpawnEffect(Assets::Template(path));
    object.SetPosition(position);
    const Ref<BaseSkill> skill = object.Get<BaseSkill>();
    skill->StartSkill(&owner);
    return skill;
  }
  /// A blast that hangs in the air.
  Ref<BaseSkill> Blast(BaseCharacter& owner, Vec2 position, bool indestructible = false) {
    return Launch(owner, position,
                  fmt::format("{{tag: KI_BLAST, layer: SKILL, CircleCollider: {{radius: 0.2}}, "
                              "HeavyShot: {{indestructible: {}}}}}",
                              indestructible));
  }

  static bool IsCasting(const BaseCharacter& fighter = Player()) { return fighter.IsCastingUltimate(); }
  /// The first object of that name, if it is showing.
  static Object* Showing(std::string_view name) {
    Object* const object = World::Current().FindByName(name);
    return object && object->IsActiveInHierarchy() ? object : nullptr;
  }

  std::vector<HitData> hits;

 private:
  int mLaunched = 0;
};

}  // namespace zen
