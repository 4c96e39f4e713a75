/*
 * Checks how settings served from outside reach the game, which of them last, and what happens
 * when the reply is bad or never comes. Values are read through the remote config object, except
 * for fighter prices, which are written into the game's own records. Later fetches are set off by
 * pausing, moving the clock and resuming.
 */
#include "ServicesTest.h"
#include "data/config/ConfigFighter.h"
#include "engine/device/Background.h"
#include "services/analytics/TrackingManager.h"
#include "services/remote/GameRemoteConfig.h"

namespace zen {
namespace {

class RemoteConfigTest : public ServicesTest {
 protected:
  static int Price(int fighter) { return ConfigDataManager::configFighter->GetRecord(fighter)->unlock_price; }
  static GameRemoteConfig& Remote() { return *GameRemoteConfig::I(); }
  // The clock moves while the game is paused, so resuming looks like a return after that long. The
  // short wait lets a fetch finish.
  void ComeBackAfter(int seconds) { Play(fmt::format("pause\nclock {}\nresume\nwait 0.2", seconds)); }
};

TEST_F(RemoteConfigTest, ServedValuesApplyAndPricesSurviveARestart) {
  EarlierLaunch([this] {
    LoopbackServer server;
    // Prices come as pairs of fighter and price. Fighter 4 gets 111, the unknown 999 is passed
    // over and 6 gets 222, but the unreadable "x" ends the list, so 9 keeps its price. Numbers may
    // also be sent as text, as max_trial is.
    const Json served{{"char_price", "4;111;999;5;6;222;8;x;9;333"},
                      {"max_trial", "3"},
                      {"preads_rate", "30;40"},
                      {"dailyreward_multiplier", 5},
                      {"min_version", 999},
                      {"service_experiment_id", "b"}};
    Configure("remote_config_url", server.Serve("/config", {served.dump()}));
    BootVeteran();
    Play("until Popup/MessagePopup");
    EXPECT_THAT(Play("wait 1\nstate")["texts"].ToJson(), testing::HasSubstr("newer version"));
    EXPECT_EQ(Price(4), 111);
    EXPECT_NE(Price(9), 333);
    EXPECT_EQ(Remote().MaxTrialPerDay(), 3);
    EXPECT_EQ(Remote().DailyRewardMultiplier(), 5);
    // The first number of "30;40" counts, multiplied by 1000.
    EXPECT_EQ(Remote().GetPrebattleAdsRate(), 30000);
    TrackingManager::I()->TrackEvent("E");
    EXPECT_EQ(Events().back(), R"(E {"experiment_id":"b"})");
  });
  // This launch has no server. The prices were saved, but the daily trials fall back to 1.
  Boot();
  Play("wait 1");
  EXPECT_EQ(Price(4), 111);
  EXPECT_EQ(Price(6), 222);
  EXPECT_EQ(Remote().MaxTrialPerDay(), 1);
}

TEST_F(RemoteConfigTest, ABadReplyIsReportedKeepsTheValuesAndDelaysTheNextFetch) {
  constexpr int kHalfADay = 12 * 3600;
  LoopbackServer server;
  Configure("remote_config_url", server.Serve("/config", {R"({"max_trial":7})"}));
  BootVeteran();
  Play("wait 1");
  struct Case {
    LoopbackServer::Answer answer;
    const char* reason;
    int secondsToNextFetch;
  };
  const std::string other = R"({"max_trial":9})";
  // The bodies with max_trial 9 are valid, so the value would change from 7 if one were accepted
  // despite its status, its missing end or its size. The last is padded with a megabyte of spaces
  // for that reason.
  const Case cases[] = {
      {{"<html>"}, "Invalid", 0},
      {{"[1]"}, "Invalid", 0},
      {{other, 500}, "Error", kHalfADay + 300},
      {{other, 429}, "Throttled", kHalfADay + 3600},
      {{.body = other, .truncated = true}, "Error", kHalfADay + 300},
      {{other + std::string(1 << 20, ' ')}, "Error", kHalfADay + 300},
  };
  int wait = kHalfADay;
  for (const Case& c : cases) {
    server.Serve("/config", c.answer);
    const std::size_t fetches = server.Requests("/config").size();
    // Five seconds before the time is up there must be no fetch, and five seconds later there must
    // be one. After an "Invalid" reply the wait is 0, so the next return fetches at once. After an
    // error it is 43,200 + 300 s.
    if (wait > 0) ComeBackAfter(wait - 5);
    EXPECT_EQ(server.Requests("/config").size(), fetches);
    ComeBackAfter(5);
    EXPECT_EQ(Events().back(), fmt::format(R"(REMOTE_CONFIG_FAIL {{"reason":"{}"}})", c.reason));
    EXPECT_EQ(Remote().MaxTrialPerDay(), 7);
    wait = c.secondsToNextFetch;
  }
}

TEST_F(RemoteConfigTest, TheFileServesWithoutAnAddressAndNonsenseInItIsIgnored) {
  SaveCodec::WriteFile(
      DataFolder() / "remote_config.json",
      R"({"char_price":"4;-5","max_trial":{},"dailyreward_multiplier":-2,"preads_rate":"30;a",)"
      R"("prebattle_ads":false})");
  BootVeteran();
  Play("wait 1");
  EXPECT_FALSE(Remote().PreBattleAdsFeature());
  EXPECT_GT(Price(4), 0);
  // Each unusable value leaves its default in place, while the valid prebattle_ads from the same
  // file still applies.
  EXPECT_EQ(Remote().MaxTrialPerDay(), 1);
  EXPECT_EQ(Remote().DailyRewardMultiplier(), 2);
  EXPECT_EQ(Remote().GetPrebattleAdsRate(), 50000);
}

TEST_F(RemoteConfigTest, FramesGoOnWhileServersHang) {
  LoopbackServer server;
  Configure("remote_config_url", server.Serve("/config", {.hangs = true}));
  Configure("analytics_url", server.Serve("/events", {.hangs = true}));
  Game();
  Background::SetLockstep(false);
  BootVeteran();
  const auto bothAsked = [&] {
    return !server.Requests("/config").empty() && !server.Requests("/events").empty();
  };
  // Both requests are now held open by the server, and the main menu has to come up regardless.
  EXPECT_TRUE(Game().RunUntil(bothAsked, 1e5));
  Play("until MainMenu");
  EXPECT_EQ(Remote().MaxTrialPerDay(), 1);
}

}  // namespace
}  // namespace zen
