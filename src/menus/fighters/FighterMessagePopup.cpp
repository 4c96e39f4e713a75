/*
 * Adds a fighter's portrait to the message popup. Init hides the portrait, so SetCharacter must
 * follow it, and an id without a record returns early and leaves the portrait as it was.
 */
#include "menus/fighters/FighterMessagePopup.h"

#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"

namespace zen {

ZEN_REGISTER(FighterMessagePopup);

void FighterMessagePopup::Describe(Fields& fields) {
  MessagePopup::Describe(fields);
  fields("CharacterIcon", CharacterIcon);
}

void FighterMessagePopup::Init(const InitParams& params) {
  MessagePopup::Init(params);
  CharacterIcon->SetActive(false);
}

void FighterMessagePopup::SetCharacter(int id) {
  const ConfigFighterRecord* const fighter = ConfigDataManager::configFighter->GetRecord(id);
  if (!fighter) return;
  CharacterIcon->SetActive(true);
  CharacterIcon->SetSkin(fighter->avatar_full);
}

}  // namespace zen
