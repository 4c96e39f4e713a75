#include "battle/ControlPopup.h"

namespace zen {

ZEN_REGISTER(ControlPopup);

}  // namespace zen
