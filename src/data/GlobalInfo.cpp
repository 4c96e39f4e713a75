/*
 * Takes the shared assets and tables from the scene's data, checks them and hands them out.
 * Describe binds the fields, Need and Validate say what the lists must hold, and Awake looks up
 * the layers and prepares the story table. The tables can then be had in two ways: the getters
 * that return a reference throw if the table is missing, while those that return a pointer give
 * null, so that a caller can leave the feature out.
 */
#include "data/GlobalInfo.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/Extensions.h"

namespace zen {
namespace {

// Turns a null table into an exception that names its type. Code that can do without the table
// should test the pointer getters instead.
template <class Config>
const Config& Required(const Config* config) {
  if (!config) throw std::logic_error("the scene's GlobalInfo names no " + TypeName(typeid(Config)));
  return *config;
}

}  // namespace

ZEN_REGISTER(GlobalInfo);

void GlobalInfo::Describe(Fields& fields) {
  fields("GreyMaterial", GreyMaterial);
  // A gift table that is broken switches the calendar off, but the scene must name it.
  fields.Named()("_ConfigDailyReward", _ConfigDailyReward);
  fields("_ConfigStoryMode", _ConfigStoryMode);
  // A mode whose table is broken is shown as unavailable.
  fields.Optional()("_ConfigGameMode", _ConfigGameMode);
  fields("_ConfigStoryBonus", _ConfigStoryBonus);
  fields("RewardIcon", RewardIcon);
  fields("TournamentWinColor", TournamentWinColor);
  fields("TournamentLoseColor", TournamentLoseColor);
  fields("TournamentNodeStatus", TournamentNodeStatus);
  fields("HeroBackgroundColor", HeroBackgroundColor);
}

void GlobalInfo::Need(Needs& needs) {
  // RewardType::CHARACTER is 2, so this asks for 3 icons: zenie, diamond and fighter. CUSTOM has
  // none and must not be used as an index.
  needs.Entries("RewardIcon", RewardIcon, IndexOf(RewardType::CHARACTER) + 1)
      .Entries("TournamentNodeStatus", TournamentNodeStatus, 3);
}

void GlobalInfo::Validate(const Data& source, Reader& reader) {
  // A missing table passes, since the calendar is then off. A misaligned star bonus isn't reported
  // here, because StoryBonuses() already hides it by returning null.
  if (DailyRewards() && !DailyRewards()->IsAligned()) {
    reader.Report(source, "each daily reward needs an alternative");
  }
}

void GlobalInfo::Awake() {
  PlayerMask = Layer::Named("PLAYER");
  NPCMask = Layer::Named("NPC");
  IgnoreRaycastMask = Layer::Named("Ignore Raycast");
  if (_ConfigStoryMode) _ConfigStoryMode->SetID();
}

const ConfigStoryMode& GlobalInfo::GetConfigStoryMode() const { return Required(_ConfigStoryMode); }

const ConfigStoryBonus& GlobalInfo::GetConfigStoryBonus() const { return Required(StoryBonuses()); }

const ConfigDailyReward& GlobalInfo::GetConfigDailyReward() const { return Required(DailyRewards()); }

const ConfigGameMode& GlobalInfo::GetConfigGameMode(GameMode mode) const {
  return Required(FindConfigGameMode(mode));
}

const ConfigGameMode* GlobalInfo::FindConfigGameMode(GameMode mode) const {
  // Two different failures: a mode outside the array throws, while a mode without a table gives
  // null.
  return _ConfigGameMode.at(IndexOf(mode));
}

void GlobalInfo::AlignImageWithFullAvatar(Image& image, const Sprite* sprite, float sizeMultiplier) {
  image.sprite = sprite;
  // Must follow the assignment, as the pivot is worked out from the image alone.
  UpdatePivot(image, sizeMultiplier);
}

}  // namespace zen
