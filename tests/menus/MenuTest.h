#pragma once

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/ui/CanvasQuery.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"
#include "support/GameTest.h"

namespace zen {

/// The game at its main menu, for a player who has been through the tutorials.
class MenuTest : public GameTest {
 protected:
  using Strings = std::vector<std::string>;

  void SetUp() override {
    EarlierLaunch([this] {
      Play("wait 0.3");
      Profile().SetLastSelectFighter({1});
      Profile().CompleteFightTutorial(0);
      for (const int step : {0, 1}) Profile().CompleteTutorial(step, /*skip=*/false);
      SaveGameManager::I()->Save(/*mandatory=*/true, /*optional=*/true, /*hasBackup=*/false);
    });
    Play("until MainMenu\nwait 1");
  }

  static GameData& Profile() { return *GameData::I(); }
  static Strings Screens() { return Driver::Screens(); }
  static Strings Texts() { return CanvasQuery::Texts(); }
  static bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }

  /// The text on the button whose path ends like that, or nothing if it can't be pressed.
  static std::optional<std::string> ButtonText(const std::string& name) {
    for (const auto& widget : CanvasQuery::Widgets()) {
      if (widget.path.ends_with('/' + name)) return widget.text;
    }
    return std::nullopt;
  }

  /// The first object of that name on the topmost page.
  static Object& OnPage(const std::string& name) {
    Object& page = CanvasManager::GetCurrentMenu(eUILayer::Menu)->Self();
    return *Ref(page.FindFirst([&name](const Object& object) { return object.name == name; }));
  }
};

}  // namespace zen
