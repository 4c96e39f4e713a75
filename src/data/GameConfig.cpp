/*
 * Works out a fighter's bonus ki from its price and the currency it is sold in.
 */
#include "data/GameConfig.h"

#include "data/config/ConfigFighter.h"

namespace zen {

int GameConfig::GetCharacterBonusKi(const ConfigFighterRecord& config) {
  constexpr int kBaseKi = 50;
  switch (config.price_type) {
    // A price of 1000 gives 50 + 200 = 250.
    case CurrencyType::ZENIE: return kBaseKi + config.unlock_price / 5;
    case CurrencyType::DIAMOND: return kBaseKi + 10 + config.unlock_price / 5;
    case CurrencyType::ADS: return kBaseKi + 5 + config.unlock_price;
    default: return kBaseKi;
  }
}

}  // namespace zen
