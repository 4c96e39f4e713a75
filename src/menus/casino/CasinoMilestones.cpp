/*
 * Pays rewards for the total of spins made and draws their tiles, bar, text and claim button. The
 * menu calls UpdateSpecialRewardProgress when it opens and when spins are counted, and a click
 * leads to ClaimNext, which pays one milestone and redraws. What is reached or claimed comes from
 * the profile, and the thresholds from the table. Those must rise from entry to entry, since the
 * bar divides by their gaps and the next milestone is the first one not reached.
 */
#include "menus/casino/CasinoMilestones.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

constexpr int kOutOfReach = 999'999'999;

bool IsReached(const CasinoRewardConfig& milestone) {
  // For a milestone, chance holds a number of spins, and meeting it exactly is enough.
  return GameData::I()->CasinoSpinTime() >= milestone.chance;
}

}  // namespace

ZEN_REGISTER(CasinoSpecialRewardItem, CasinoMilestones);

void CasinoSpecialRewardItem::Describe(Fields& fields) {
  fields("rewardImages", rewardImages);
  fields("claimedImageObj", claimedImageObj)("glowImage", glowImage);
}

void CasinoSpecialRewardItem::ShowReward(RewardType type) {
  for (const auto& [imageType, image] : rewardImages) image->SetActive(imageType == type);
}

void CasinoSpecialRewardItem::ShowStatus(bool reached, bool claimed) {
  claimedImageObj->SetActive(reached && claimed);
  glowImage->SetActive(reached && !claimed);
}

float CasinoMilestones::ProgressAt(int spins) {
  float shares = 0;
  int from = 0;
  for (const CasinoRewardConfig& milestone : specialRewards) {
    // With milestones at 10, 30, 80 and 150, 20 spins give 10/10 for the first, 10/20 for the
    // second and 0 for the others, so the bar shows 1.5 / 4 = 0.375.
    const int made = std::clamp(spins, from, milestone.chance) - from;
    shares += static_cast<float>(made) / static_cast<float>(milestone.chance - from);
    from = milestone.chance;
  }
  return shares / kCount;
}

RewardData CasinoMilestones::RewardAt(std::size_t milestone) {
  return GameData::I()->UnlessOwned(specialRewards[milestone].Reward(),
                                    specialRewards_Alternative[milestone].Reward());
}

std::optional<std::size_t> CasinoMilestones::FirstClaimable() {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (IsReached(specialRewards[i]) && !GameData::I()->casinoRewardStatus()[i]) return i;
  }
  return std::nullopt;
}

const CasinoRewardConfig* CasinoMilestones::CasinoNextSpecialReward() {
  const auto next = std::ranges::find_if_not(specialRewards, IsReached);
  return next == specialRewards.end() ? nullptr : &*next;
}

int CasinoMilestones::NextRewardCondition() {
  const CasinoRewardConfig* const next = CasinoNextSpecialReward();
  return next ? next->chance : kOutOfReach;
}

void CasinoMilestones::Describe(Fields& fields) {
  fields("specialRewarditems", specialRewarditems);
  fields("SpecialRewardClaimButton", SpecialRewardClaimButton);
  fields("SpecialRewardProgressText", SpecialRewardProgressText);
  fields("BonusProgressFill", BonusProgressFill);
}

void CasinoMilestones::Awake() {
  // Checked before the tiles are drawn, because the check can change a milestone's type.
  for (std::size_t i = 0; i < kCount; ++i)
    specialRewards[i].CheckFighter(fmt::format("The casino's milestone {}", i + 1));
  InitSpecialReward();
}

void CasinoMilestones::InitSpecialReward() {
  for (std::size_t i = 0; i < kCount; ++i) specialRewarditems[i]->ShowReward(RewardAt(i)._Type);
}

void CasinoMilestones::UpdateSpecialRewardProgress() {
  GameData& data = *GameData::I();
  for (std::size_t i = 0; i < kCount; ++i) {
    specialRewarditems[i]->ShowStatus(IsReached(specialRewards[i]), data.casinoRewardStatus()[i]);
  }
  BonusProgressFill->fillAmount = ProgressAt(data.CasinoSpinTime());

  const bool hasNext = CasinoNextSpecialReward() != nullptr;
  SpecialRewardProgressText->SetActive(hasNext);
  SpecialRewardProgressText->Format("SPIN {} TIMES\nTO GET REWARD",
                                    NextRewardCondition() - data.CasinoSpinTime());

  const bool claimable = FirstClaimable().has_value();
  SpecialRewardClaimButton->SetActive(claimable);
  // Once the last milestone is reached, the panel stays until the remaining rewards are claimed.
  SetActive(hasNext || claimable);
}

void CasinoMilestones::ClaimNext() {
  const std::optional<std::size_t> milestone = FirstClaimable();
  if (!milestone) return;
  // Read before the claim, since afterwards the fighter may count as owned and the alternative
  // would be returned.
  const RewardData reward = RewardAt(*milestone);
  GameData::I()->ClaimReward(reward._Type, reward.CurrentAmount(), "casino_special", GlobalInfo::UIMenuCasino,
                             /*hasPopup=*/true, nullptr, /*delayUpdateCurrency=*/true);
  // Marked before the redraw, so that FirstClaimable moves on and the tile shows as claimed.
  GameData::I()->SetCasinoRewardClaimed(*milestone);
  UpdateSpecialRewardProgress();
}

}  // namespace zen
