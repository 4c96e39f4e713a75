/*
 * Checks what the game reports to analytics: which custom rules fire, which events are written
 * with which parameters, what reaches the server and how large the files on disk may grow. Most
 * tests trigger events through the tracking classes and then read them back from the journal as a
 * name followed by its parameters. The rule test works on a rule alone, and the test of installed
 * rules adds a recorder to the hub to see which limited events come out.
 */
#include "ServicesTest.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

using Quillon::Analytics::CustomRuleEvent;
using Quillon::Analytics::EventValue;
using testing::Contains;
using testing::ElementsAre;

TEST(CustomRuleTest, FiresByItsOperator) {
  struct Case {
    const char* method;
    const char* values;
    std::vector<EventValue> firing;
    std::vector<EventValue> quiet;
  };
  // Values are split at semicolons. "=" compares whole entries, so 7 matches and 70 does not. ">"
  // with "10;5" fires for 6, so passing the smaller bound is enough, and "<" with "5;10" fires for
  // 7. Text such as " +7 " counts as a number, but the fraction 6.5 does not. "><" means strictly
  // between the two bounds and "<>" strictly outside them, in whichever order they are given. An
  // empty operator accepts any value.
  const Case cases[] = {
      {"", "", {0, "any"}, {}},
      {"=", "win;;7", {"win", "", 7}, {"Win", 70}},
      {">", "10;5", {6, " +7 "}, {5, 6.5F, "word"}},
      {"<", "5;10", {7}, {10}},
      {">=", "7", {7, "7"}, {6}},
      {"<=", "-1", {-1}, {0}},
      {"><", "10;2", {3, 9}, {2, 10}},
      {"<>", "2;10", {1, 11}, {2, 10}},
  };
  for (const Case& c : cases) {
    CustomRuleEvent rule;
    std::tie(rule.eventName, rule.limitedEventName, rule.paramName) = std::tuple("E", "limited", "p");
    std::tie(rule.comparisonMethod, rule.paramValue) = std::pair(c.method, c.values);
    ASSERT_TRUE(rule.Build()) << c.method;
    for (const EventValue& value : c.firing)
      EXPECT_EQ(rule.ProcessEvent({{"p", value}}), "limited") << c.method;
    for (const EventValue& value : c.quiet) EXPECT_FALSE(rule.ProcessEvent({{"p", value}})) << c.method;
    // Without the rule's parameter nothing fires, not even the rule with the empty operator.
    EXPECT_FALSE(rule.ProcessEvent({{"other", c.firing[0]}})) << c.method;
  }
}

struct Recorder : Quillon::Analytics::IAnalytic {
  void Init(const std::vector<std::string>&) override {}
  void TrackEvent(const std::string& name, EventParams&) override { names.push_back(name); }

  std::vector<std::string> names;
};

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, OnlyRulesThatMakeSenseAreInstalled) {
  BootVeteran();
  TrackingManager& hub = *TrackingManager::I();
  // The hub owns the recorder, so this reference is good for as long as the hub keeps that entry.
  const auto& limited =
      static_cast<Recorder&>(*hub.LimitedAnalytics.emplace_back(std::make_unique<Recorder>())).names;
  Json rules;
  // Four of these must be turned down: three bounds for a range, an empty bound, an unknown
  // operator, and a value without an operator. Only the last, ">" with "1", is installed, and p =
  // 2 satisfies it.
  for (const auto& [method, values] :
       {std::pair{"><", "1;2;3"}, {">", "1;;3"}, {"!=", "1"}, {"", "1"}, {">", "1"}}) {
    rules.push_back({{"eventName", "E"},
                     {"paramName", "p"},
                     {"paramValue", values},
                     {"comparisonMethod", method},
                     {"limitedEventName", std::string(method) + values}});
  }
  // Three events give two firings. Text that isn't JSON leaves the installed rule in force, so it
  // fires again, while empty text removes it.
  for (const std::string& text : {rules.dump(), std::string("not JSON"), std::string()}) {
    hub.UpdateCustomRuleData(text);
    hub.TrackEvent("E", {{"p", 2}});
  }
  EXPECT_THAT(limited, ElementsAre(">1", ">1"));
}

TEST_F(AnalyticsTest, EventsReachTheServerInOrderWithTheirKeys) {
  LoopbackServer server;
  Configure("analytics_url", server.Serve("/events", {}));
  BootVeteran({{"StoryModeProgress", 4}});
  Play("wait 1");
  // The events of the launch itself are counted first so that the comparison can skip them.
  const std::size_t before = Events().size();

  // A first win at level 0 writes two events, STORY_LEVEL_1STWIN and FIRST_STORY_WIN.
  GameTracking::TrackStoryModeFirstWinAtLevel(0);
  GameTracking::TrackStoryModeProgress(1);
  profile.ClaimReward(RewardType::ZENIE, 25, "test_reason", "Here", false);
  GameTracking::TrackUnlockFighter(2, FighterUnlockReason::FREE, "");
  TrackingManager::I()->TrackMenuActiveTime("BattleMenu", 1.5F);
  // The parameter without a value is left out of the written event.
  TrackingManager::I()->TrackLevelUp("story", 1, {{"level", 9}, {"none", {}}});
  const std::vector<std::string> events = Events();
  EXPECT_EQ(events.at(0), "login {}");
  EXPECT_THAT(
      std::vector(events.begin() + before, events.end()),
      ElementsAre(
          R"(STORY_LEVEL_1STWIN {"mission":0,"count":"1"})", "FIRST_STORY_WIN {}",
          R"(STORY_MODE {"progress":1})",
          R"(earn_virtual_currency {"virtual_currency_name":"ZENIE","value":25,"reason":"test_reason","level":4})",
          R"(UNLOCK_CHARACTER {"Unlock_character_id":2,"Unlock_way":"FREE"})",
          R"(MENU {"name":"in_game_menu","time":1.5})", R"(level_up {"character":"story","level":9})"));
  // The social journal has the count as a number, where the main one has it as text.
  EXPECT_THAT(Events("social"), Contains(R"(STORY_LEVEL_1STWIN {"mission":0,"count":1})"));

  std::vector<std::string> posted;
  // Events are posted in batches. Laid end to end they must equal the whole journal, login
  // included, so nothing is lost, repeated or reordered between batches.
  for (const std::string& batch : server.Requests("/events")) {
    for (const Json& event : Json::parse(batch))
      posted.push_back(event["event"].get<std::string>() + ' ' + event["params"].dump());
  }
  EXPECT_EQ(posted, events);
}

TEST_F(AnalyticsTest, AFightIsReportedAtItsStartAndWhenItIsLeft) {
  BootVeteran({{"StoryModeProgress", 4}});
  Play("until MainMenu\nfight STORY 3 -1 2");
  GameTracking::TrackExitMode();

  std::vector<std::string> events = Events();
  // Time spent in menus is reported in between and would shift the last four events.
  std::erase_if(events, [](const std::string& event) { return event.starts_with("MENU "); });
  // The iterators below step back four places, which needs at least four events.
  ASSERT_GE(events.size(), 4);
  EXPECT_THAT(
      std::vector(events.end() - 4, events.end()),
      ElementsAre(
          R"(select_content {"content_type":"fighter","item_id":"3"})",
          R"(START_PLAY {"StartPlay_mode":"STORY","StartPlay_difficultly":"EASY","StartPlay_stage":2,)"
          R"("StartPlay_character0":3,"StartPlay_max_stage":4})",
          testing::EndsWith(R"("EndPlay_stage":2,"EndPlay_revive":"No","EndPlay_character0":3,)"
                            R"("EndPlay_result":"exit","EndPlay_stars":0})"),
          testing::StartsWith(R"(BATTLE_ACTIONS {"Battle_Combo1":0,)")));
}

TEST_F(AnalyticsTest, AClickBelongsToTheLastRewardedAdUntilAnotherKindIsViewed) {
  BootVeteran();
  Play("wait 1");
  TrackingManager& hub = *TrackingManager::I();
  // This view makes the next interstitial click a rewarded one, reported with the location "Here".
  // After the offer wall is viewed, the same click is reported as a plain one without a location.
  hub.TrackAdsView(AdsType::InterstitialRewardedVideo, {{"location", "Here"}});
  hub.TrackAdsClick(AdsType::Interstitial);
  hub.TrackAdsView(AdsType::OfferWall, {});
  hub.TrackAdsClick(AdsType::Interstitial);
  hub.TrackAdsClick(AdsType::RewardedVideo);

  std::vector<std::string> clicks = Events();
  std::erase_if(clicks, [](const std::string& event) { return event.find("_CLICK") == std::string::npos; });
  EXPECT_THAT(clicks, ElementsAre(R"(ADS_REWARD_INTERSTITIAL_CLICK {"location":"Here"})",
                                  "ADS_INTERSTITIAL_CLICK {}", "ADS_REWARD_CLICK {}"));
}

TEST_F(AnalyticsTest, TheJournalsStayBounded) {
  BootVeteran();
  // This writes 300 × 10,000 = 3,000,000 characters, more than the 2,097,152 bytes allowed below,
  // so the limit holds only if old entries are dropped.
  for (int i = 0; i < 300; ++i) TrackingManager::I()->TrackEvent("big", "text", std::string(10000, 'x'));
  // An empty journal would meet the limit too, so some events must be left.
  EXPECT_FALSE(Events().empty());
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "analytics"))
    bytes += file.file_size();
  EXPECT_LE(bytes, 2 << 20);
}

}  // namespace
}  // namespace zen
