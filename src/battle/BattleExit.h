#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "framework/Action.h"

namespace zen {

/// The one way out of a battle, whatever the reason: a result screen, the pause's exit, or a fight that is
/// given up because its content is broken.
class BattleExit final {
 public:
  /// All that differs between the ways out.
  struct Departure {
    /// The UI id to arrive at. It is opened unless it is already there, as the screen beneath a fight that
    /// was given up before its battle loaded may be; one that can't be opened gives way to the main menu.
    /// The versus page's id goes straight on to the fight that the game manager's ids name.
    std::string menu;
    /// Tells analytics how the fight ended.
    Action report{};
    /// Where an interstitial is asked for; empty for none.
    std::string interstitial{};
    /// Seconds for which the arena stays in view.
    float delay = 0;
    Action onArrived{};
    /// False for a fight that never started, whose boosters are kept for the next one.
    bool fought = true;
  };

  /// Closes the versus page and the battle's screens, unloads the battle if it is loaded, and opens the
  /// menu. Does nothing while that is under way.
  static void Leave(Departure departure);
  static bool IsLeaving() { return sLeaving; }

 private:
  static Routine CRLeave(Departure departure);
  static void Arrive(const std::string& menu);

  static inline bool sLeaving = false;
};

}  // namespace zen
