#include "menus/effects/CurrencyFx.h"

namespace zen {

ZEN_REGISTER(CoinFx, DiamondFx);

}  // namespace zen
