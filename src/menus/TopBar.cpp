/*
 * Shows two balances and animates their changes. Enabling writes both and subscribes to the change
 * events, each of which starts a routine that moves the shown number toward the balance. The
 * balance is read again each frame, so a count follows a target that moves.
 */
#include "menus/TopBar.h"

#include "data/GameData.h"
#include "engine/ui/Label.h"

namespace zen {

ZEN_REGISTER(TopBar);

void TopBar::Describe(Fields& fields) {
  fields("SoftCurrencyText", mSoft.label)("HardCurrencyText", mHard.label);
}

void TopBar::OnEnable() {
  // Catches up with changes made while the bar was disabled and heard no events.
  mSoft.Show(mSoft.Amount());
  mHard.Show(mHard.Amount());
  GameData::EventOnSoftCurrencyChanged.Subscribe(this, &TopBar::UpdateSoftCurrency);
  GameData::EventOnHardCurrencyChanged.Subscribe(this, &TopBar::UpdateHardCurrency);
}

void TopBar::OnDisable() {
  GameData::EventOnSoftCurrencyChanged.Unsubscribe(this);
  GameData::EventOnHardCurrencyChanged.Unsubscribe(this);
}

void TopBar::UpdateSoftCurrency() { StartRoutine(Count(&mSoft)); }
void TopBar::UpdateHardCurrency() { StartRoutine(Count(&mHard)); }

Routine TopBar::Count(Counter* counter) {
  // Each step starts from the last, so the count eases out. Doubles hold every balance exactly.
  int value = counter->shown;
  for (float time = 0; value != counter->Amount();) {
    time += Time::Delta();
    // From 0 to 100 in frames of 0.1875 seconds, the fractions are 0.25, 0.5, 0.75 and 1, and the
    // numbers 25, 62, 90 and 100. The cast drops what follows the point.
    value = static_cast<int>(Lerp<double>(value, counter->Amount(), time / TotalLerpTime));
    counter->Show(value);
    co_await NextFrame();
  }
}

int TopBar::Counter::Amount() const {
  return currency == RewardType::ZENIE ? GameData::I()->GetSoftCurrency() : GameData::I()->GetHardCurrency();
}

void TopBar::Counter::Show(int value) {
  shown = value;
  label->SetNumber(value);
}

}  // namespace zen
