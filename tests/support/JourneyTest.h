#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasQuery.h"
#include "framework/ui/CanvasManager.h"
#include "support/FightTest.h"

namespace zen {

/// The real game, played from screen to screen.
class JourneyTest : public FightTest {
 protected:
  using Strings = std::vector<std::string>;

  /// A veteran who has rated the game, and so isn't asked to between fights.
  void OpenMainMenu(Json changes = Json::object()) {
    if (!changes.contains("RateStatus")) changes["RateStatus"] = true;
    BootVeteran(changes);
    Play("until MainMenu\nwait 1");
  }

  /// From any tap that starts a fight, until the player can act.
  void AwaitFight() {
    Play("until PreBattle");
    ASSERT_TRUE(Eventually([] { return !Driver::IsOpen("PreBattle") && CanTap("PauseButton"); }));
  }
  /// Ends the fight, and waits for that screen to settle.
  void Win(const std::string& screen) { Play("set p2 hp 0\nuntil " + screen + "\nwait 0.5"); }
  void Lose() { Play("set p1 hp 0\nuntil Popup/LosePopup"); }
  /// Watches the chest open, takes what was in it, and waits for that screen.
  void Collect(const std::string& screen) {
    Play("until Popup/RewardPopup\nwait 2.5\ntap RewardPopup/CloseButton\nuntil " + screen);
  }

  /// The profile on the disk, once the next autosave has run.
  Json Saved() {
    Seconds(6);
    return Stored();
  }

  static Strings Screens() { return Driver::Screens(); }
  static bool Shows(const std::string& text) { return std::ranges::count(CanvasQuery::Texts(), text) > 0; }
  static bool CanTap(const std::string& name) {
    const auto isIt = [&name](const auto& widget) { return widget.path.ends_with('/' + name); };
    return std::ranges::any_of(CanvasQuery::Widgets(), isIt);
  }

  /// The parameters of each analytics event of that name so far.
  std::vector<Json> Sent(const std::string& name) {
    std::vector<Json> found;
    for (const std::string& event : Events()) {
      if (event.starts_with(name + ' ')) found.push_back(Json::parse(event.substr(name.size())));
    }
    return found;
  }
  /// The names of the events so far that match, in order.
  Strings EventNames(const std::string& pattern) {
    Strings names;
    for (const std::string& event : Events()) {
      const std::string name = event.substr(0, event.find(' '));
      if (testing::Value(name, testing::MatchesRegex(pattern))) names.push_back(name);
    }
    return names;
  }
};

}  // namespace zen
