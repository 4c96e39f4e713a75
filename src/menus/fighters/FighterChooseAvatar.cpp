/*
 * Draws one roster cell and keeps its marks in step with what the player owns. Bind has to run
 * first, because ownership and the price badge are read through FighterData. Focus is held as the
 * cell's scale and nothing else: SetFocused writes it and UpdateMarks reads it back, so they must
 * be called in that order.
 */
#include "menus/fighters/FighterChooseAvatar.h"

#include "data/GameData.h"
#include "data/config/ConfigFighter.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zen {
namespace {

constexpr float kFocusScale = 1.15F;

}  // namespace

ZEN_REGISTER(FighterChooseAvatar);

void FighterChooseAvatar::Describe(Fields& fields) {
  fields("AvatarBG", AvatarBG)("Ground", Ground)("FighterAvatar", FighterAvatar);
  fields("TrialImage", TrialImage);
  fields("CommingSoonImage", CommingSoonImage);
  fields("CharacterStatus", CharacterStatus)("OwnedStatus", OwnedStatus);
  fields("selectedImage", selectedImage);
}

void FighterChooseAvatar::Bind(const ConfigFighterRecord& fighter) {
  FighterData = &fighter;
  FighterAvatar->SetSkin(fighter.avatar_SelectFighter);
  Ground->color = fighter.BackgroundColor;
  CommingSoonImage.IfSet([](Object& image) { image.SetActive(false); });
}

bool FighterChooseAvatar::IsOwned() const { return GameData::I()->IsUnlockedFighter(FighterData->id); }

void FighterChooseAvatar::ForceReset() {
  IsSelected = false;
  FighterAvatar->grey = false;
  AvatarBG->interactable = true;
  SetFocused(false);
}

void FighterChooseAvatar::UpdateStatus() {
  const bool owned = IsOwned();
  OwnedStatus->SetActive(owned);
  // Shows at most one badge, the one keyed by the fighter's price type, and none once the fighter
  // is owned.
  for (const auto& [price, status] : CharacterStatus)
    status->SetActive(!owned && price == FighterData->price_type);
}

void FighterChooseAvatar::SetFocused(bool focused) { Self().SetScale(focused ? kFocusScale : 1); }

void FighterChooseAvatar::UpdateMarks(bool trialAvailable) {
  TrialImage->SetActive(trialAvailable && !IsOwned());
  // A focused cell has scale 1.15 and others have 1, so kFocusScale must stay above 1 for the mark
  // to appear.
  selectedImage->SetActive(IsSelected || Self().Scale().x > 1);
}

}  // namespace zen
