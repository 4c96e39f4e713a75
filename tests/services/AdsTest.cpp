/*
 * Plays rewarded video ads through scripted sessions and checks what each request for a reward is
 * told. The callback given to the ads manager appends to one string, "+" for paid and "-" for
 * unpaid, so a comparison catches missing, doubled and misordered answers alike. The first tests
 * use the provider the game starts with. The later ones put in a provider that only repeats the
 * events a test hands it, and it has to be in the world before the game boots.
 */
#include "ServicesTest.h"
#include "engine/audio/Audio.h"
#include "engine/device/Background.h"
#include "services/ads/AdProvider.h"
#include "services/ads/AdsManager.h"

namespace zen {
namespace {

using Quillon::Ads::AdEvent;
using testing::Contains;
using What = AdEvent::What;

class AdsTest : public ServicesTest {
 protected:
  /// Each answer is added to `answers`, after the video's name.
  bool Show(const std::string& name = "") {
    // The name is captured by value because the callback can run long after this call has
    // returned. The result tells whether a video was started at all.
    return AdsManager::I()->ShowRewardVideo([this, name](bool paid) { answers += name + (paid ? "+" : "-"); },
                                            "Shop", "ZENIE");
  }

  std::string answers;
};

TEST_F(AdsTest, TheHouseTrailerPaysOnlyWhenWatchedToItsEnd) {
  BootVeteran();
  const std::pair<const char*, const char*> cases[] = {
      {"wait 5.2", "+"},
      {"wait 2\ntap CloseButton", "-"},
      {"wait 1\nback", "-"},
      {"wait 1\npause\nresume", "-"},
  };
  // Only the first script lets the trailer run to its end. Closing it, going back or pausing the
  // game forfeits the reward.
  for (const auto& [script, answer] : cases) {
    Play("wait 2");
    ASSERT_TRUE(AdsManager::I()->IsRewardAvailable("Shop"));
    ASSERT_TRUE(Show());
    // A request made while a video is showing is refused and gets no answer, otherwise "second"
    // would turn up in the comparison below.
    EXPECT_FALSE(Show("second"));
    Play("wait 0.2");
    EXPECT_EQ(Play("widgets")["widgets"].items.size(), 1) << "only the close button can be pressed";
    EXPECT_EQ(Audio::Volume(), 0);
    Play(std::string(script) + "\nwait 10");
    // The exchange empties the string, so each case starts without the answer of the one before.
    EXPECT_EQ(std::exchange(answers, {}), answer) << script;
    EXPECT_EQ(Audio::Volume(), 1);
    EXPECT_EQ(Time::Scale(), 1);
  }
  // All four videos were requested and shown, but only the one watched to its end counts as
  // viewed.
  EXPECT_EQ(AdsManager::I()->GetRewardAdsViewNumber(), 1);
  EXPECT_THAT(Events(), Contains(R"(ADS_REWARD_REQUEST {"location":"Shop"})").Times(4));
  EXPECT_THAT(Events(), Contains(R"(ADS_REWARD_IMPRESSION {"location":"Shop","type":"ZENIE"})").Times(4));
}

TEST_F(AdsTest, TheDriverChoosesHowVideosEnd) {
  BootVeteran();
  for (const std::string outcome : {"skip", "fail", "none", "complete"}) {
    Play("ads " + outcome + "\nwait 2");
    // With "none" there is no video to start, so Show returns false and the callback stays silent.
    // That is why the final string has three answers for four outcomes.
    EXPECT_EQ(Show(outcome), outcome != "none");
    Play("wait 8");
  }
  EXPECT_EQ(answers, "skip-fail-complete+");
}

TEST_F(AdsTest, ReportsCrossThreadsWhileFramesRun) {
  BootVeteran();
  Background::SetLockstep(false);
  // Show is itself the condition, so it is tried again until a video is ready, and the first
  // success ends the loop.
  ASSERT_TRUE(Game().RunUntil([this] { return Show(); }, 1e5));
  ASSERT_TRUE(Game().RunUntil([this] { return !answers.empty(); }, 1e5));
  // The setting is made through a static call and would outlast this test, so it is put back.
  Background::SetLockstep(true);
}

/// Does nothing but what the test tells it to report.
struct ScriptedProvider final : Behaviour, Quillon::Ads::AdProvider {
  void Init(Setup given) override { setup = std::move(given); }
  // A kind equal to `missing` is never on offer. The default, NUM, is no real kind, so then
  // nothing is missing.
  bool IsAvailable(AdsType type, const std::string&) const override { return type != missing; }
  void LoadInterstitial() override { ++interstitialLoads; }
  void LoadBanner(bool) override {}
  void HideBanner() override {}
  // Remembering the kind lets Report label its events with whatever was shown last.
  void Show(AdsType type, const std::string&) override { shown = type; }
  void RequestOfferwallCredits() override { ++creditRequests; }
  void SetApplicationPaused(bool) override {}

  void Report(std::initializer_list<What> events) const {
    for (const What what : events) setup.listener({shown, what, true});
  }

  Setup setup;
  AdsType missing = AdsType::NUM;
  AdsType shown = AdsType::RewardedVideo;
  int interstitialLoads = 0;
  int creditRequests = 0;
};

class ScriptedAdsTest : public AdsTest {
 protected:
  // Both the provider and the save have to exist before Boot, which is when the game looks for
  // them. The wait then gives the manager time to set itself up.
  void BootWith(AdsType missing, bool interstitials = false) {
    // The persistent scene is searched first.
    provider = Object::Create("Network", Game().GetWorld().PersistentScene())->Add<ScriptedProvider>();
    provider->missing = missing;
    const Json ads{{"UseInterstitialForReward", interstitials}};
    SaveCodec::WriteFile(SavePath(), SaveCodec::Encode({{"SaveGameData", Veteran()}, {"ads", ads.dump()}}));
    Boot();
    Play("wait 3");
  }

  ScriptedProvider* provider = nullptr;
};

TEST_F(ScriptedAdsTest, EveryStartedVideoIsAnsweredExactlyOnce) {
  BootWith(AdsType::NUM);
  const auto expect = [this](const char* script, const char* answer) {
    Play(script);
    EXPECT_EQ(std::exchange(answers, {}), answer) << script;
  };

  ASSERT_TRUE(Show("late"));
  // The video closes before its reward is reported. The answer is held back, still empty after
  // half a second, and the late reward turns it into "+".
  provider->Report({What::Opened, What::Closed});
  expect("wait 0.5", "");
  provider->Report({What::Rewarded, What::Closed, What::AvailabilityChanged});
  expect("wait 12", "late+");

  ASSERT_TRUE(Show("silent"));
  // With game time stopped the answer still comes, so the limit runs on real time: nothing after
  // 6.9 s, "silent-" by 7.2 s.
  Time::SetScale(0);
  expect("wait 6.9", "");
  expect("wait 0.3", "silent-");
  Time::SetScale(1);
  // The whole sequence arrives after the request was given up, and must not answer it a second
  // time.
  provider->Report({What::Opened, What::Rewarded, What::Closed, What::AvailabilityChanged});
  expect("wait 12", "");

  ASSERT_TRUE(Show("abandoned"));
  // This video opens but never reports its end. By 1.1 s after the game is resumed it must have
  // been answered, once, and the sound must be back.
  provider->Report({What::Opened});
  expect("wait 20\npause\nresume\nwait 1.1", "abandoned-");
  EXPECT_EQ(Audio::Volume(), 1);
}

TEST_F(ScriptedAdsTest, AVideoThatStartsDuringTheWaitForALateRewardCostsNeitherItsAnswer) {
  BootWith(AdsType::NUM);
  ASSERT_TRUE(Show("first"));
  provider->Report({What::Opened, What::Closed, What::AvailabilityChanged});
  Time::SetScale(10);  // so that the next is available within the second of real time
  Play("wait 0.3");
  ASSERT_TRUE(Show("second"));
  // The second video has started but not opened yet, so this reward goes to the first, which is
  // still waiting for one.
  provider->Report({What::Rewarded, What::Opened});
  Play("wait 2");
  EXPECT_EQ(answers, "first+");
  provider->Report({What::Closed});
  Play("wait 10");
  EXPECT_EQ(answers, "first+second-");
}

TEST_F(ScriptedAdsTest, AnInterstitialStandsInForAMissingVideo) {
  BootWith(AdsType::RewardedVideo, true);
  AdsManager& ads = *AdsManager::I();
  ads.IsRewardAvailable();
  Play("wait 1.1");
  EXPECT_FALSE(ads.IsRewardAvailable({}, {}, /*rewardAdOnly=*/true));
  ASSERT_TRUE(Show());
  // No Rewarded event is sent: an interstitial that was shown and closed pays by itself.
  provider->Report({What::ShowSucceeded, What::Clicked, What::Closed});
  Play("wait 1");
  EXPECT_EQ(answers, "+");
  EXPECT_THAT(Events(), Contains(R"(ADS_REWARD_INTERSTITIAL_CLICK {"location":"Shop","type":"ZENIE"})"));
}

TEST_F(ScriptedAdsTest, FailedLoadsBackOffAndCreditsArePolled) {
  BootWith(AdsType::Interstitial, true);
  // Nothing has been shown yet, so the kind is set by hand to make the failure below count as an
  // interstitial's.
  provider->shown = AdsType::Interstitial;
  EXPECT_EQ(provider->interstitialLoads, 1);
  provider->Report({What::LoadFailed});
  // 13 s of back-off, 30 s until the banner's load times out, 23 s of back-off.
  Play("wait 65.5");
  // The delays add up to 13 + 30 + 23 = 66 s, so 65.5 s is just too early and one more second is
  // enough.
  EXPECT_EQ(provider->interstitialLoads, 1);
  Play("wait 1");
  EXPECT_EQ(provider->interstitialLoads, 2);

  EXPECT_EQ(provider->creditRequests, 1);
  // The amount arrives as text and is stored as the number 40 in the running total.
  provider->setup.listener(
      {.type = AdsType::OfferWall, .what = What::Credited, .credits = {{{"credits", "40"}}}});
  Play("wait 240");
  EXPECT_EQ(provider->creditRequests, 2);
  EXPECT_EQ(Stored("ads").dump(), R"({"RemoveAds":true,"RewardAdsViewed":0,"UseInterstitialForReward":true,)"
                                  R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[40]}})");
}

}  // namespace
}  // namespace zen
