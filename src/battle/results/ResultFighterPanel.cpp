/*
 * Fills one fighter's panel from two sources: the config record gives the looks and the name, and
 * the live fighter gives its health and whether it is dead. That one flag decides the greying,
 * animation, icon, name colour and bar together.
 */
#include "battle/results/ResultFighterPanel.h"

#include "data/config/ConfigDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(ResultFighterPanel);

void ResultFighterPanel::Describe(Fields& fields) {
  fields("HeroBackground", HeroBackground)("HeroImage", HeroImage)("DeadIcon", DeadIcon);
  fields("HeroName", HeroName)("Health", Health);
}

void ResultFighterPanel::Show(const BaseCharacter& fighter) const {
  const ConfigFighterRecord& record = ConfigDataManager::Fighter(fighter.CharacterId());
  const bool dead = fighter.isDead();
  HeroBackground->color = record.BackgroundColor;
  HeroBackground->grey = HeroImage->grey = dead;
  HeroImage->SetSkin(record.avatar_full);
  HeroImage->SetAnimation(dead ? "menu/lose" : "menu/win", /*loop=*/true);
  HeroImage->ResetPose();
  DeadIcon->SetActive(dead);
  HeroName->SetText(record.name);
  HeroName->color = Color::Rgb(dead ? 0x797d83 : 0xffffff);
  // The casts keep the fraction: 30 of 120 health fills 0.25 of the bar, where whole numbers would
  // give 0.
  Health->fillAmount = dead ? 0 : static_cast<float>(fighter.HP()) / static_cast<float>(fighter.maxHP());
}

}  // namespace zen
