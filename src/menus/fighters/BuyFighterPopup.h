#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Image;
class Label;
class Portrait;
struct ConfigFighterRecord;

/// Offers one locked fighter, for a currency or for videos.
/// Parameters: the fighter's id and, optionally, an action for when the player declines.
class BuyFighterPopup final : public BaseUIMenu {
 public:
  BuyFighterPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  void UpdateAds();

 private:
  void Decline();
  void Pay();
  void Watch();

  Ref<Button> ButtonNo;
  Ref<Button> ButtonYes;
  Ref<Button> AdsButtonYes;
  Ref<Label> PriceText;
  Ref<Label> AdsPriceText;
  Ref<Image> CurrencyImage;
  Ref<Portrait> CharacterAvatar;
  Ref<Label> CharacterName;

  const ConfigFighterRecord* mConfig = nullptr;
  Action mNoCallback;
};

}  // namespace zen
