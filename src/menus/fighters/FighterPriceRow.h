#pragma once

#include <map>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Label;
struct ConfigFighterRecord;

/// The roster's price button for a locked fighter: it says what unlocks it, and goes that way.
class FighterPriceRow final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override { fields("BuyButton", BuyButton)("PriceText", PriceText); }
  /// Any price may be asked for, since the remote configuration may change it.
  void Need(Needs& needs) override { needs.EveryKey("PriceText", PriceText); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Offer(const ConfigFighterRecord& fighter);

 private:
  void UpdateBuyButton();
  void OnBuyButtonClicked();
  void UnlockByVideo();

  std::map<CurrencyType, Ref<Button>> BuyButton;
  std::map<CurrencyType, Ref<Label>> PriceText;

  const ConfigFighterRecord* mFighter = nullptr;
};

}  // namespace zen
