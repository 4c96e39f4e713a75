#pragma once

#include <string>

#include "framework/Action.h"

namespace zen {
struct ConfigFighterRecord;
}

/// What the screens that offer a locked fighter share. `screen` is the UI id that analytics gets for the
/// unlock, and a fighter who is unlocked here is shown in the reward popup.
namespace zen::FighterPurchase {

inline constexpr const char* kStoryTitle = "Story Mode Reward!";

/// The price, or the progress toward it, as a button shows it. Empty for an unknown kind, which is logged.
std::string PriceOf(const ConfigFighterRecord& fighter);
/// Says which stage awards the fighter.
std::string StoryHint(const ConfigFighterRecord& fighter);

/// For a price in either currency. False, with nothing changed, if the balance is too low.
bool Buy(const ConfigFighterRecord& fighter, const std::string& screen);
/// Shows a video, which counts toward the fighter if it is completed. Check first that there is one.
void WatchVideo(const ConfigFighterRecord& fighter, const std::string& videoLocation,
                const std::string& screen, const Action& onEnded);

}  // namespace zen::FighterPurchase
