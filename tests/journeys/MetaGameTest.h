#pragma once

#include <fstream>

#include "engine/ui/Image.h"
#include "support/JourneyTest.h"

namespace zen {

/// Journeys through the screens between the fights.
class MetaGameTest : public JourneyTest {
 protected:
  using Purse = std::pair<int, int>;

  /// Zenie, then diamonds.
  Purse Balance() const { return {profile.GetSoftCurrency(), profile.GetHardCurrency()}; }

  /// Call it before the game starts.
  void SetRemoteConfig(const Json& values) const {
    std::filesystem::create_directories(DataFolder());
    std::ofstream(DataFolder() / "remote_config.json") << values;
  }

  /// Starts the game again after an `EarlierLaunch`, that long after the first start.
  void Relaunch(std::chrono::seconds later) {
    options.now += later;
    Boot();
    Play("until MainMenu\nwait 1");
  }

  /// Taps a button that asks for a video, and waits until that has ended and the next one is ready.
  void Watch(const std::string& button) {
    Play(fmt::format("tap {}\nuntil HouseTrailer 1", button));
    ASSERT_TRUE(Eventually([] { return !Driver::IsOpen("HouseTrailer"); }));
    Seconds(1.5);
  }

  /// The "location type" of the last video shown.
  std::string LastVideo() {
    const std::vector<Json> videos = Sent("ADS_REWARD_IMPRESSION");
    if (videos.empty()) return {};
    return videos.back()["location"].get<std::string>() + ' ' + videos.back()["type"].get<std::string>();
  }

  /// The first object of that name on an open screen.
  static Object& On(const std::string& screen, const std::string& name) {
    Object& root = Ref(CanvasManager::IsSpecificUIShown(screen))->Self();
    return *Ref(root.FindFirst([&name](const Object& object) { return object.name == name; }));
  }

  static bool HasBadge(const std::string& mainMenuButton) {
    return On("MainMenu", mainMenuButton).FindChild("Badge")->Get<Image>()->IsRunning();
  }
};

}  // namespace zen
