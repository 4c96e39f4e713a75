#pragma once

#include <map>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Image;
class Label;
class Portrait;
struct ConfigFighterRecord;

/// A fighter's card, whose button unlocks that fighter or leads toward it. Without an `UnlockedObject` the
/// card is only for show.
class ShopCharacterItem final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetData(const ConfigFighterRecord& characterConfig, BaseUIMenu& parentMenu);
  /// Null before `SetData`.
  const ConfigFighterRecord* Config() const { return mConfig; }
  void UpdateUnlocked();
  void UpdateProgress();

  Ref<Object> ContentHolder;

 private:
  bool IsInteractive() const { return mConfig != nullptr; }
  bool IsOwned() const;
  void Refresh();
  void OnClicked();
  void UnlockByVideo();
  void SuggestStory();

  /// Takes the fighter's colour.
  Ref<Image> MaskImage;
  std::map<CurrencyType, Ref<Button>> BuyButton;
  std::map<CurrencyType, Ref<Label>> PriceText;
  Ref<Label> CharacterName;
  Ref<Portrait> CharacterImage;
  Ref<Object> UnlockedObject;
  Ref<Label> StateHpText;
  Ref<Label> StateDmgText;
  Ref<Label> StateKiText;

  const ConfigFighterRecord* mConfig = nullptr;
  Ref<BaseUIMenu> mParentMenu;
};

}  // namespace zen
