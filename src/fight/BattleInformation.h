#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace zen {

class BaseCharacter;
class CharacterIndicator;

/// One side of a fight: its fighters, the KI that they share, and its half of the HUD.
class BattleInformation final : public Tracked {
 public:
  using Characters = std::vector<Ref<BaseCharacter>>;
  using bool_Void = std::function<bool()>;

  /// Empty while the side is being built.
  const Ref<BaseCharacter>& CurrentCharacter() const { return CharacterAt(CurrentCharacterIndex); }
  const Ref<BaseCharacter>& LastCharacter() const { return CharacterAt(mLastCharacter); }
  int AliveCount() const;

  /// Empties the side, but keeps it bound to the HUD.
  void Reset();
  void SetSide(bool left);
  void SetIndicator(CharacterIndicator* indicator);
  void UpdateIndicatorTarget();
  /// Shows the current fighter's name, portrait and bars.
  void RefreshCharacterUI() const { UpdateCharacterUI(CharacterList, CurrentCharacterIndex); }

  /// A side fields one fighter, so there is nobody to switch to or to call in.
  void SwitchCharacter(int offset, bool force);
  bool CanRequestAssist() const { return false; }
  /// Announces the current fighter's ultimate skill.
  void AssistPerson();

  void AllReborn();
  void AllPause();
  void AllResume();

  Characters CharacterList;
  /// Written only through `BaseCharacter`, which caps it.
  float TotalKI = 0;
  float TotalMaxKi = 0;
  int CurrentCharacterIndex = 0;

  // These do nothing until `SetSide` binds them.
  std::function<void(float fraction)> UpdateHP = [](float) {};
  std::function<void(float ki)> UpdateKI = [](float) {};
  std::function<void(const Characters&, int current)> UpdateCharacterUI = [](const Characters&, int) {};
  std::function<void(int fighterId)> NotifyAssist = [](int) {};
  bool_Void IsAssistReady = [] { return true; };

 private:
  const Ref<BaseCharacter>& CharacterAt(int index) const;

  // Of the last call for help and the last switch of fighters; -1 for none.
  int mLastAssistId = -1;
  int mLastCharacter = -1;
  float mLastSwitchCharacterTime = -1;
  Ref<CharacterIndicator> mIndicator;
};

}  // namespace zen
