#pragma once

#include <map>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Image;
class Portrait;
struct ConfigFighterRecord;

/// One cell of the roster.
class FighterChooseAvatar final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;

  void Bind(const ConfigFighterRecord& fighter);
  bool IsOwned() const;
  void ForceReset();
  /// Shows how the fighter is unlocked, or that it is owned.
  void UpdateStatus();
  void SetFocused(bool focused);
  void UpdateMarks(bool trialAvailable);

  Ref<Button> AvatarBG;
  bool IsSelected = false;
  const ConfigFighterRecord* FighterData = nullptr;

 private:
  Ref<Image> Ground;
  Ref<Portrait> FighterAvatar;
  /// Optional, and always hidden: every fighter in the table can be had.
  Maybe<Ref<Object>> CommingSoonImage;
  Ref<Object> TrialImage;
  std::map<CurrencyType, Ref<Object>> CharacterStatus;
  Ref<Object> OwnedStatus;
  Ref<Object> selectedImage;
};

}  // namespace zen
