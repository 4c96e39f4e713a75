#pragma once

#include "battle/results/BattleExitPopup.h"
#include "data/GameEnums.h"
#include "data/OwedRewards.h"

namespace zen {

/// What the two win screens share: a reward that is paid once and that a video may double, and the offers
/// that follow a win.
class VictoryPopup : public BattleExitPopup {
 public:
  void Init(const InitParams& params) override;
  /// One that is refused once it has set up owes nothing: whoever opened it pays without it.
  void OnDestroy() override;

  /// After a win with a fighter on trial: offers to buy it, and says so if today's trials are used up.
  static void CheckFreeTryPromo();

 protected:
  /// Asks for a rating, or else makes the trial offer, once this screen is up.
  static void ScheduleFollowUp();

  /// False from the moment that a reward is claimed or waived, and while a video runs.
  bool IsChoosing() const { return mChoosing; }
  virtual void SetChoosing(bool choosing) { mChoosing = choosing; }

  /// Has the plain reward paid if the game is closed before the player has chosen.
  void Owe(RewardType type, int amount);
  /// The player has had the reward, or goes without it.
  void CloseOffer();

  /// `next` runs when the reward has been shown. A fighter's amount is its id.
  void ClaimPlain(RewardType type, int amount, Action next);
  /// Plays a video, which doubles a currency. If it doesn't pay, the player chooses again. `item` names a
  /// doubled currency to the ad service.
  void ClaimByVideo(RewardType type, int amount, std::string_view item, Action next);
  void LeaveAsWinner(std::string menu) const { Leave(Victory(std::move(menu), mViewAdsReward)); }
  static Departure Victory(std::string menu, bool videoPaid);
  /// For a screen that can't be built: the plain reward is paid at once, with no popup to show it.
  static void PayUnseen(RewardType type, int amount, const std::string& location);

  /// A video has paid on this screen, which spares the player the interstitial.
  bool mViewAdsReward = false;

 private:
  void Pay(RewardType type, int amount, std::string_view reasonSuffix, Action next);

  bool mChoosing = true;
  OwedRewards::Id mOwedReward{};
};

}  // namespace zen
