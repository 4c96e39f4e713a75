#include "menus/story/LevelLockedPopup.h"

namespace zen {

ZEN_REGISTER(LevelLockedPopup);

}  // namespace zen
