/*
 * Fills the card slots in the order of the parameters and hides each slot that was given none.
 */
#include "battle/results/SuggestCharacterPopup.h"

#include "data/config/ConfigFighter.h"
#include "menus/shop/ShopCharacterItem.h"

namespace zen {

ZEN_REGISTER(SuggestCharacterPopup);

void SuggestCharacterPopup::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("PromoItem", PromoItem);
}

void SuggestCharacterPopup::Init(const InitParams& params) {
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    // Find yields a pointer to the stored record pointer, hence the two dereferences below. The
    // stored pointer itself must not be null.
    const auto* const fighter = params.Find<const ConfigFighterRecord*>(slot);
    PromoItem[slot]->SetActive(fighter != nullptr);
    if (fighter) PromoItem[slot]->SetData(**fighter, *this);
  }
}

}  // namespace zen
