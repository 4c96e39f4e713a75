#pragma once

#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Image;
class Label;
struct ConfigDailyMissionRecord;

/// One row of the daily missions.
class DailyTaskPopup_Item final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;

  void SetMission(const ConfigDailyMissionRecord& mission);
  /// Shows how far that mission has come today.
  void UpdateProgress(const ConfigDailyMissionRecord& mission);

  Ref<Button> ClaimButton;

 private:
  Ref<Object> ClaimedText;
  Ref<Object> UnClaimObject;
  Ref<Label> PriceText;
  Ref<Image> PriceIcon;
  Ref<Image> ProgressBar;
  Ref<Image> backGroundImg;
  Ref<Label> ProgressText;
  Ref<Label> TaskDescription;
};

}  // namespace zen
