/*
 * Checks what can keep the game from getting past its boot scene: the player's language or region,
 * and a mistake in the settings file. Each case is a launch of its own with freshly written
 * settings.
 */
#include "ServicesTest.h"
#include "platform/device/HeadlessDevice.h"

namespace zen {
namespace {

using PlayerFilterTest = ServicesTest;

TEST_F(PlayerFilterTest, OnlyAMatchKeepsTheGameOnTheBootScene) {
  struct Case {
    const char* language;
    const char* region;
    LoopbackServer::Answer lookup;
    bool starts;
  };
  // The device's own language or region decides first. Only when the region is empty does the
  // lookup count, and then only a successful, well-formed reply naming CN stops the game. An error
  // status, the wrong JSON, plain text or no reply lets it start.
  const Case cases[] = {
      {"en", "US", {R"({"country_code":"US"})"}, true},
      {"zh", "US", {}, false},
      {"en", "CN", {}, false},
      {"en", "", {R"({"country_code":"CN"})"}, false},
      {"en", "", {R"({"country_code":"CN"})", 500}, true},
      {"en", "", {R"(["cn"])"}, true},
      {"en", "", {"cn"}, true},
      {"en", "", {.hangs = true}, true},
  };
  for (const Case& c : cases) {
    EarlierLaunch([&] {
      LoopbackServer server;
      // Configure appends, so the line of the previous case has to go first.
      std::filesystem::remove(folder.Path() / "settings.yaml");
      Configure("country_lookup_url", server.Serve("/json/", c.lookup));
      World& world = Game().GetWorld();
      // The device is changed after the game is created but before its first frames, when the
      // filter reads it.
      DeviceInfo& device = dynamic_cast<HeadlessDevice&>(Device::Current()).info;
      std::tie(device.language, device.region) = std::pair(c.language, c.region);
      Play("wait 0.2");
      EXPECT_EQ(world.FindScene("Main") != nullptr, c.starts)
          << c.language << ' ' << c.region << ' ' << c.lookup.body;
    });
  }
}

TEST_F(PlayerFilterTest, AMistakeInTheSettingsIsNamedAndStopsTheLaunch) {
  for (const auto& [key, value] :
       {std::pair{"analytics", "x"}, {"store_url", "file:///etc"}, {"restrict_regions", "cn"}}) {
    EarlierLaunch([&, key = key, value = value] {
      std::filesystem::remove(folder.Path() / "settings.yaml");
      Configure(key, value);
      const std::string problem = fmt::format("settings.yaml:1: {}", key);
      EXPECT_THAT(Game().GetWorld().LaunchFailure(), testing::HasSubstr(problem));
      EXPECT_THAT(errors.Take(), testing::HasSubstr(problem));
    });
  }
}

}  // namespace
}  // namespace zen
