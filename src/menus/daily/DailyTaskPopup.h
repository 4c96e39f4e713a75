#pragma once

#include <vector>

#include "framework/popups/ClosablePopup.h"

namespace zen {

class Button;
class DailyTaskPopup_Item;
class Sprite;
struct ConfigDailyMissionRecord;

/// Today's missions. Once all are claimed, a video starts them over.
class DailyTaskPopup final : public ClosablePopup {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;

  void UpdateAdsButton(bool available);

 private:
  void UpdateUI();
  void Claim(const ConfigDailyMissionRecord& mission);
  void ShowAdsRefreshTask();

  /// Copied into its parent, once for each mission.
  Ref<DailyTaskPopup_Item> RowTemplate;
  Ref<Button> RefreshTasks;
  /// Holds `RefreshTasks`, and says what that is for.
  Ref<Object> AllClaimed;
  const Sprite* claimButtonNormalSprite = nullptr;
  const Sprite* claimButtonLockedSprite = nullptr;

  std::vector<Ref<DailyTaskPopup_Item>> mItemList;
};

/// Shows its object while a mission can be claimed.
class DailyTaskNotification final : public Behaviour {
 public:
  void Awake() override;

 private:
  void UpdateStatus();
};

}  // namespace zen
