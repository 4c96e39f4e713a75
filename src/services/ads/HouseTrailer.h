#pragma once

#include "framework/ui/BaseUIMenu.h"
#include "services/ads/AdsType.h"

namespace zen {

class Button;
class Image;
class Label;

/// The house ad. The game stands still beneath it, as it would behind a phone's full-screen video.
class HouseTrailer final : public BaseUIMenu {
 public:
  static constexpr const char* kUiId = "HouseTrailer";

  HouseTrailer() : BaseUIMenu(eUILayer::AlwaysOnTop) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  /// However it is closed, this answers the caller of `Play`.
  void Pop() override;
  void HandleSafeChoice() override { Pop(); }

  void Play(AdCallback onClosed);
  void CloseAfter(float seconds) { mCloseAt = seconds; }

 private:
  void ShowProgress();

  Countdown Length = 5;
  Ref<Label> CountdownText;
  Ref<Image> ProgressBar;
  Ref<Button> CloseButton;

  AdCallback mOnClosed;
  float mCloseAt = 0;
  float mGameTimeScale = 1;
};

}  // namespace zen
