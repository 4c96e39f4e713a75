/*
 * Keeps one side's fighters and routes its HUD updates to the left or right half of the battle
 * menu. SetSide picks the half, and later calls go through the bound functions without asking
 * which side they serve. It has to run before the first refresh, or that refresh reaches only the
 * empty defaults.
 */
#include "fight/BattleInformation.h"

#include "battle/hud/BattleMenu.h"
#include "battle/hud/CharacterIndicator.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {

const Ref<BaseCharacter>& BattleInformation::CharacterAt(int index) const {
  // Being static, this empty Ref outlives the call, so a reference to it can be returned. With
  // mLastCharacter at -1, LastCharacter() gets it instead of reading outside the list.
  static const Ref<BaseCharacter> kNobody;
  return index >= 0 && index < std::ssize(CharacterList) ? CharacterList[index] : kNobody;
}

int BattleInformation::AliveCount() const {
  // Each entry is dereferenced, so the list must hold no null.
  return static_cast<int>(
      std::ranges::count_if(CharacterList, [](const auto& fighter) { return !fighter->isDead(); }));
}

void BattleInformation::Reset() {
  // Drops this list's references; CRShowNewEnemy copies the list beforehand to destroy the beaten
  // fighters later.
  CharacterList.clear();
  TotalKI = TotalMaxKi = 0;
  CurrentCharacterIndex = 0;
  mLastAssistId = mLastCharacter = -1;
  mLastSwitchCharacterTime = -1;
}

void BattleInformation::SetSide(bool left) {
  const Ref<BattleMenu> hud = BattleMenu::I();
  UpdateHP = std::bind_front(left ? &BattleMenu::SetHPP1 : &BattleMenu::SetHPP2, hud);
  UpdateKI = std::bind_front(left ? &BattleMenu::SetKIP1 : &BattleMenu::SetKIP2, hud);
  UpdateCharacterUI =
      std::bind_front(left ? &BattleMenu::ChangeCharacterP1 : &BattleMenu::ChangeCharacterP2, hud);
  NotifyAssist = std::bind_front(left ? &BattleMenu::NotifyAssistP1 : &BattleMenu::NotifyAssistP2, hud);
  IsAssistReady = std::bind_front(left ? &BattleMenu::IsAssistReadyP1 : &BattleMenu::IsAssistReadyP2, hud);
}

void BattleInformation::SetIndicator(CharacterIndicator* indicator) {
  mIndicator = indicator;
  UpdateIndicatorTarget();
}

void BattleInformation::UpdateIndicatorTarget() {
  // Init2ndTime sets an indicator only in a mirror match; until then this does nothing.
  if (mIndicator) mIndicator->Follow(CurrentCharacter()->Self());
}

void BattleInformation::SwitchCharacter(int offset, bool /*force*/) {
  if (offset >= 0) Log::Error("Exceed MaxChar");
}

void BattleInformation::AssistPerson() { NotifyAssist(CurrentCharacter()->CharacterId()); }

void BattleInformation::AllReborn() {
  constexpr float kHealthAfterRevive = 0.5F;
  CurrentCharacter()->Reborn(kHealthAfterRevive);
  RefreshCharacterUI();
}

void BattleInformation::AllPause() {
  for (const auto& fighter : CharacterList) fighter->OnPause();
}

void BattleInformation::AllResume() {
  for (const auto& fighter : CharacterList) fighter->OnResume();
}

}  // namespace zen
