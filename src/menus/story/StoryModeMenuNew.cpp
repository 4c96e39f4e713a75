/*
 * Runs the story map: pages of six stages, the next stage's reward and the star bonuses. Need
 * checks the stage table that the drawing code then indexes by page. Init refreshes the rewards
 * and opens the page that holds the player's progress. The arrows and dots change GroupIndex, and
 * UpdateMissionUIInfo redraws the page from it. Choosing a stage stores it in CurrentMission and
 * moves on to the choice of fighter.
 */
#include "menus/story/StoryModeMenuNew.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigRewards.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/story/StoreModeDotsManager.h"
#include "menus/story/StoryModeLevelItem.h"
#include "services/ads/AdsManager.h"

namespace zen {
namespace {

/// From one node's entrance to the next.
constexpr float kEntranceStagger = 1.F / 15;

const std::vector<StoryModeMission>& Stages() { return GlobalInfo::I()->GetConfigStoryMode().Data; }
int StageCount() { return static_cast<int>(Stages().size()); }
// The zero-based index of the next stage to win. It can reach StageCount once the story is
// finished, so it has to be checked or clamped before it is used as an index.
int Progress() { return GameData::I()->GetStoryModeProgress(); }

// An unknown id is logged and replaced by the first fighter, so the map can still be drawn. The
// fighter table must therefore have at least one record.
const ConfigFighterRecord& FighterOrFirst(int id) {
  if (const ConfigFighterRecord* fighter = ConfigDataManager::configFighter->GetRecord(id)) return *fighter;
  Log::Error("DataTable/ConfigFighter.yaml has no fighter {}, whom the story map shows", id);
  return ConfigDataManager::configFighter->records.at(0);
}

const ConfigFighterRecord& OpponentOf(const StoryModeMission& stage) {
  return FighterOrFirst(stage.CharacterIds.at(0));
}

}  // namespace

ZEN_REGISTER(StoryModeMenuNew);

void StoryModeMenuNew::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("DotsManager", DotsManager)("Items", Items)("Vistas", Vistas);
  fields("TextStateInfo", TextStateInfo);
  fields("LeftArrow", LeftArrow)("RightArrow", RightArrow)("BackButton", BackButton);
  fields("NextButton", NextButton);
  fields("RewardLine", RewardLine);
  fields("currentMissionRewardText", currentMissionRewardText);
  fields("mapRewardImages", mapRewardImages)("BonusProgressFill", BonusProgressFill);
  fields("BonusRewardImage", BonusRewardImage)("BonusRewardCharImage", BonusRewardCharImage);
  fields("BonusRewardClaimed", BonusRewardClaimed);
  fields("BonusRewardRequirement", BonusRewardRequirement);
  fields("BonusRewardAmount", BonusRewardAmount);
  fields("SpecialRewardProgressText", SpecialRewardProgressText);
  fields("SpecialRewardClaimButton", SpecialRewardClaimButton);
  fields("BonusProgressBackground", BonusProgressBackground);
  fields("ConfirmButton", ConfirmButton)("MiniPopup", MiniPopup);
}

void StoryModeMenuNew::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  needs.Entries("Items", Items, kStagesPerPage);
  if (DotsManager && DotsManager->DotCount() < kPages)
    needs.FailAt("DotsManager", "has {} dots, and {} are needed", DotsManager->DotCount(), kPages);
  // Each page shows its stages and names the last one's opponent as its champion.
  if (!GlobalInfo::IsInstanceValid() || needs.Failed()) return;
  const std::vector<StoryModeMission>& stages = GlobalInfo::I()->GetConfigStoryMode().Data;
  // Six pages of six need 36 stages. With 35, the last page would ask for index 35, one past the
  // end, and at() would throw.
  if (std::ssize(stages) < kPages * kStagesPerPage) {
    needs.Fail("DataTable/ConfigStoryMode.yaml has {} stages, and its {} pages show {}", stages.size(),
               kPages, kPages * kStagesPerPage);
    return;
  }
  // OpponentOf takes the first id of a stage without checking for one. The search covers the whole
  // table, including stages beyond the last page, and the message counts stages from 1.
  const auto lonely =
      std::ranges::find_if(stages, [](const StoryModeMission& stage) { return stage.CharacterIds.empty(); });
  if (lonely != stages.end())
    needs.Fail(
        "DataTable/ConfigStoryMode.yaml: stage {} has no CharacterIds, the first of which is its opponent",
        lonely - stages.begin() + 1);
}

void StoryModeMenuNew::Awake() {
  // The dots and the stage nodes reach this menu through Instance.
  Instance = this;
  BackButton->onClick.Subscribe(this, &StoryModeMenuNew::OnBack);
  NextButton->onClick.Subscribe(this, &StoryModeMenuNew::NextButtonClicked);
  LeftArrow->onClick.Subscribe(this, [this] { TurnPage(-1); });
  RightArrow->onClick.Subscribe(this, [this] { TurnPage(1); });
  BindButton(*SpecialRewardClaimButton, MenuSoundIndex::CLICK, [this] {
    GameData::I()->ClaimStoryBonusReward();
    // Claiming changes the number of bonuses taken, so the slots and the button are worked out
    // again for the next one.
    UpdateBonusReward();
  });
}

void StoryModeMenuNew::Init(const InitParams& /*params*/) {
  UpdateMissionStatus();
  ConfirmButton.IfSet([](Button& confirm) { confirm.SetActive(false); });
  MiniPopup.IfSet([](Object& popup) { popup.SetActive(false); });
  // Without its table, the star bonus is off.
  BonusProgressBackground->SetActive(GlobalInfo::I()->StoryBonuses() != nullptr);
  AdsManager::I()->HideBanner();
  UpdateBonusReward();
  // Integer division finds the page: progress 13 gives 2, the third page. A finished story of 36
  // stages would give 6, so it is held at 5.
  GroupIndex = std::min(Progress() / kStagesPerPage, kPages - 1);
  UpdateMissionUIInfo();
}

void StoryModeMenuNew::HandleSafeChoice() { BackButton->Click(); }

void StoryModeMenuNew::UpdateMissionStatus() {
  // After the last stage there is no next reward, and a default one stands in for reading past the
  // end of the list.
  const RewardData reward = Progress() < StageCount() ? Stages().at(Progress()).Reward : RewardData{};
  const int amount = reward.CurrentAmount();
  RewardLine->SetActive(amount > 0 && (reward.IsCurrency() || reward.IsFighter()));
  if (!RewardLine->IsActive()) return;

  // A fighter's amount is an id, not a quantity, so it isn't printed. It picks the portrait's skin
  // below.
  currentMissionRewardText->SetText(reward.IsFighter() ? "" : std::to_string(amount));
  for (std::size_t i = 0; i < mapRewardImages.size(); ++i)
    mapRewardImages[i]->SetActive(i == IndexOf(reward._Type));
  const Ref<Portrait> portrait =
      reward.IsFighter() ? mapRewardImages.back()->GetInChildren<Portrait>() : nullptr;
  if (portrait) portrait->SetSkin(FighterOrFirst(amount).avatar_SelectFighter);
}

void StoryModeMenuNew::UpdateBonusReward() {
  if (!GlobalInfo::I()->StoryBonuses()) return;
  const ConfigStoryBonus& bonuses = *GlobalInfo::I()->StoryBonuses();
  const int claimed = GameData::I()->GetStoryBonusClaimTime();
  const int stars = GameData::I()->TotalStoryStar();
  // Bonuses are shown in threes, and this is the first of the group holding the next one to claim.
  // With 4 claimed, 4 / 3 * 3 gives 3, so slots show 3, 4 and 5. When all 9 of 9 are claimed, the
  // index is held at 8 and the last group, from 6, stays on show. The table must hold full groups
  // of three, as every slot is read.
  const int first = std::min(claimed, bonuses.Count() - 1) / kBonusSlots * kBonusSlots;

  const int goal = bonuses.StarRequirement.at(first + kBonusSlots - 1);
  // The bar runs from zero to the group's last requirement: 15 stars of 30 fill half. Reaching the
  // goal gives 1, and a goal of 0 never gets to the division.
  BonusProgressFill->fillAmount = stars < goal ? static_cast<float>(stars) / static_cast<float>(goal) : 1;
  // Bonuses are claimed in table order, so those with an index below the claimed count are the
  // ones taken.
  for (int slot = 0; slot < kBonusSlots; ++slot) ShowBonusSlot(slot, first + slot, first + slot < claimed);
  SpecialRewardProgressText->SetNumber(stars);
  // The count is tested first, because once all are claimed there is no requirement at that index.
  SpecialRewardClaimButton->SetActive(claimed < bonuses.Count() &&
                                      stars >= bonuses.StarRequirement.at(claimed));
}

void StoryModeMenuNew::ShowBonusSlot(int slot, int bonus, bool claimed) {
  const ConfigStoryBonus& bonuses = GlobalInfo::I()->GetConfigStoryBonus();
  const RewardData& reward = claimed ? bonuses.OriginReward.at(bonus) : bonuses.RewardAt(bonus);
  BonusRewardRequirement[slot]->SetNumber(bonuses.StarRequirement.at(bonus));
  BonusRewardAmount[slot]->SetText(reward.IsCurrency() ? fmt::format("+{}", reward.CurrentAmount()) : "");
  BonusRewardClaimed[slot]->SetActive(claimed);
  BonusRewardCharImage[slot]->SetActive(reward.IsFighter());
  BonusRewardImage[slot]->SetActive(reward.IsCurrency());
  if (reward.IsFighter()) BonusRewardCharImage[slot]->SetSkin(FighterOrFirst(reward.CurrentAmount()).avatar);
  if (reward.IsCurrency())
    BonusRewardImage[slot]->sprite = GlobalInfo::I()->RewardIcon.at(IndexOf(reward._Type));
}

void StoryModeMenuNew::UpdateMissionUIInfo() {
  // Page 2 covers stages 12 to 17, and the opponent of stage 17 gives the page its champion.
  const int first = GroupIndex * kStagesPerPage;
  const std::string& champion = OpponentOf(Stages().at(first + kStagesPerPage - 1)).name;
  TextStateInfo->Format("CHAMPION {}: {}", GroupIndex + 1, champion);
  DotsManager->SetDot(GroupIndex);
  // Goes by the number of vistas, not pages, so a page without one simply shows no scenery.
  for (int page = 0; page < std::ssize(Vistas); ++page) Vistas[page]->SetActive(page == GroupIndex);
  for (int i = 0; i < kStagesPerPage; ++i) {
    const StoryModeMission& stage = Stages().at(first + i);
    Items[i]->Show(stage, OpponentOf(stage), champion);
    // Each node starts a fifteenth of a second after the one before, so the sixth waits about 0.33
    // seconds.
    Items[i]->Enter(static_cast<float>(i) * kEntranceStagger);
  }
}

void StoryModeMenuNew::TurnPage(int step) {
  // A step past either end is dropped before the redraw and the sound.
  if (GroupIndex + step < 0 || GroupIndex + step >= kPages) return;
  GroupIndex += step;
  UpdateMissionUIInfo();
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
}

void StoryModeMenuNew::OnMapClicked(int mapIndex) {
  // Points into the configured list instead of copying the stage, so that list must outlive its
  // use. It is set before the menu moves on.
  CurrentMission = &Stages().at(mapIndex);
  MoveOn(*this, GlobalInfo::UIMenuChooseFighter);
}

void StoryModeMenuNew::NextButtonClicked() {
  // With every stage won, Next offers the last one again: progress 36 of 36 becomes index 35.
  OnMapClicked(std::min(Progress(), StageCount() - 1));
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
}

void StoryModeMenuNew::OnBack() {
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
  MoveOn(*this, GlobalInfo::UIMenuGameMode);
}

}  // namespace zen
