#pragma once

#include <array>
#include <string>

#include "data/GameEnums.h"
#include "framework/Action.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Label;
class Sprite;

/// The roster's three boosters. One in stock is switched on by a tap; otherwise a video earns some.
class BoosterShelf final : public BaseUIComp {
 public:
  /// A completed video earns a few of that booster and switches one on. `onEnded` runs after any video.
  static void EarnByVideo(BoosterType type, const std::string& location, const Action& onEnded);

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { UpdateUIBooster(); }

 private:
  template <class T>
  using PerBooster = std::array<Ref<T>, kBoosterCount>;

  void OnBoosterClicked(BoosterType type);
  void UpdateUIBooster();

  PerBooster<Label> BoosterRemainText;
  PerBooster<Label> BoosterButtonText;
  PerBooster<Object> BoosterVideoIcon;
  PerBooster<Button> BoosterUseButton;
  /// None held, switched on, held.
  std::array<const Sprite*, 3> boosterStatusSprite{};
};

}  // namespace zen
