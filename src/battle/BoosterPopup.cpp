/*
 * Shows a count and a button for each booster, and goes on to the match or back. Awake binds the
 * buttons; a press either uses a booster or offers a video for it. Refresh then redraws all the
 * rows from the profile, as the popup keeps no counts itself.
 */
#include "battle/BoosterPopup.h"

#include "battle/PreBattleMenu.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/fighters/BoosterShelf.h"

namespace zen {
namespace {

// Enabled is tested first, so a booster in use says so even when none is left.
std::string_view LabelFor(BoosterType type) {
  if (GameData::I()->IsBoosterEnabled(type)) return "Enabled";
  return GameData::I()->HasBooster(type) ? "Use" : "Watch Ads For Free Booster";
}

}  // namespace

ZEN_REGISTER(BoosterPopup);

void BoosterPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("RemainText", RemainText)("ButtonText", ButtonText)("UseButton", UseButton);
  fields("BackButton", BackButton)("NextButton", NextButton);
}

void BoosterPopup::Awake() {
  for (std::size_t i = 0; i < kBoosterCount; ++i) {
    // The index doubles as the BoosterType, so the buttons must be listed in that enum's order.
    BindButton(*UseButton[i], MenuSoundIndex::CLICK, [this, i] { UseBooster(static_cast<BoosterType>(i)); });
  }
  BindButton(*BackButton, MenuSoundIndex::BACK, [this] { Pop(); });
  BindButton(*NextButton, MenuSoundIndex::CLICK, [this] {
    Pop();
    PreBattleMenu::Open();
  });
}

void BoosterPopup::HandleSafeChoice() { BackButton->Click(); }

void BoosterPopup::UseBooster(BoosterType type) {
  if (!GameData::I()->HasBooster(type)) return ShowAds(type);
  GameData::I()->UseBooster(type);
  Refresh();
}

void BoosterPopup::ShowAds(BoosterType type) {
  BoosterShelf::EarnByVideo(type, UIIdentifier, [this] { Refresh(); });
}

void BoosterPopup::Refresh() const {
  const GameData& profile = *GameData::I();
  for (std::size_t i = 0; i < kBoosterCount; ++i) {
    const auto type = static_cast<BoosterType>(i);
    const bool endless = profile.IsPermanentBooster(type);
    RemainText[i]->SetText(endless ? "" : fmt::format("Remain: {}", profile.GetBoosterNum(type)));
    ButtonText[i]->SetText(LabelFor(type));
    // A booster that is already enabled can't be pressed, so it isn't used twice. One that has run
    // out still can, which leads to the video.
    UseButton[i]->interactable = !profile.IsBoosterEnabled(type);
  }
}

}  // namespace zen
