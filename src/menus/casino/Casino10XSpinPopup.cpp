/*
 * Deals ten paid prizes onto their tiles one after another, then sends the player back to the
 * casino or into ten more spins. Both buttons leave through CloseBy, which brings the balances and
 * the parent's wheel up to date.
 */
#include "menus/casino/Casino10XSpinPopup.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "menus/MenuActions.h"
#include "menus/casino/CasinoRewardItem.h"

namespace zen {
namespace {

constexpr float kDealSeconds = 0.3F;

}  // namespace

ZEN_REGISTER(Casino10XSpinPopup);

void Casino10XSpinPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonNo", ButtonNo)("ButtonYes", ButtonYes)("RewardObject", RewardObject);
}

void Casino10XSpinPopup::Awake() {
  BindButton(*ButtonNo, MenuSoundIndex::BACK, [this] { CloseBy(*ButtonNo); });
  BindButton(*ButtonYes, MenuSoundIndex::CLICK, [this] {
    CloseBy(*ButtonYes);
    // Clicked only after this popup has closed, since another ten spins open it again. The click
    // goes through the parent's own handler, which takes the price first.
    mParentMenu->HardCurrencyButton->Click();
  });
}

void Casino10XSpinPopup::Init(const InitParams& params) {
  mParentMenu = params.Get<CasinoMenu*>(0);
  const auto results = params.Get<CasinoMenu::Results>(1);
  for (std::size_t i = 0; i < results.size(); ++i) {
    Object& tile = RewardObject[i]->Self();
    Tweens::Kill(tile);
    tile.SetScale(0);
    // Tile i starts 0.3 * i seconds in: the first at once, the tenth at 2.7, reaching full size at
    // 3.0.
    Tweens::Scale(tile, 1, kDealSeconds)
        .SetDelay(kDealSeconds * static_cast<float>(i))
        .SetEase(Ease::OutBack);
    RewardObject[i]->SetReward(results[i].type, results[i].amount());
  }
}

void Casino10XSpinPopup::HandleSafeChoice() { ButtonNo->Click(); }

void Casino10XSpinPopup::CloseBy(const Button& button) {
  // The balances on show were held back, so as not to give the results away.
  GameData::EventOnSoftCurrencyChanged.Raise();
  GameData::EventOnHardCurrencyChanged.Raise();
  TellTopBarOf(button);
  Pop();
  if (mParentMenu) mParentMenu->UpdateReward();
}

}  // namespace zen
