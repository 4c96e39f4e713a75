#pragma once

#include <string>
#include <string_view>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

/// Base of the four screens from which a fight is left: win, story win, lose and pause.
class BattleExitPopup : public BaseUIMenu {
 public:
  BattleExitPopup() : BaseUIMenu(eUILayer::Popup) {}

 protected:
  /// All that differs between the ways out.
  struct Departure {
    /// The UI id to arrive at.
    std::string menu;
    /// Tells analytics how the fight ended.
    Action report{};
    /// Where an interstitial is asked for; empty for none.
    std::string interstitial{};
    /// Seconds for which the arena stays in view.
    float delay = 0;
    Action onArrived{};
  };

  /// Unloads the battle, closes its screens and opens the menu. Does nothing while that is under way.
  static void Leave(Departure departure);
  static bool IsLeaving() { return sIsUnloadScene; }

  /// The guided fight of a new profile, which always leads to the main menu.
  static bool IsFirstMatch();
  /// Books a fight that was lost or given up, and returns the menu that follows it.
  static std::string SettleDefeat(const std::string& result);
  /// Reports how the story stage ended, if this was the first attempt at it.
  static void TrackFirstAttempt(const std::string& result);

 private:
  static Routine CRUnloadBattleScene(Departure departure);

  static inline bool sIsUnloadScene = false;
};

}  // namespace zen
