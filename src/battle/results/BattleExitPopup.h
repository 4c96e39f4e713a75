#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "battle/BattleExit.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

/// Base of the four screens from which a fight is left: win, story win, lose and pause.
class BattleExitPopup : public BaseUIMenu {
 public:
  BattleExitPopup() : BaseUIMenu(eUILayer::Popup) {}

 protected:
  using Departure = BattleExit::Departure;

  static void Leave(Departure departure) { BattleExit::Leave(std::move(departure)); }
  static bool IsLeaving() { return BattleExit::IsLeaving(); }

  /// The guided fight of a new profile, which always leads to the main menu.
  static bool IsFirstMatch();
  /// Books a fight that was lost or given up, and returns the menu that follows it.
  static std::string SettleDefeat(const std::string& result);
  /// Reports how the story stage ended, if this was the first attempt at it.
  static void TrackFirstAttempt(const std::string& result);
};

}  // namespace zen
