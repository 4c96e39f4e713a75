/*
 * Drives the settings popup with scripted taps and checks what the player would notice: muted
 * music, device impacts and opened links. The first test switches things off in one launch and
 * looks again after a relaunch, so it covers saving as well as the immediate effect. The second
 * supplies its own settings file before the game starts, and the last compares a mail link as
 * plain text, with no game running.
 */
#include "MetaGameTest.h"
#include "audio/BGMusic.h"
#include "engine/audio/AudioSource.h"
#include "menus/settings/FeedbackMail.h"
#include "platform/device/HeadlessDevice.h"

namespace zen {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class SettingsTest : public MetaGameTest {
 protected:
  // The cast to a reference throws std::bad_cast if the current device isn't the headless one.
  static HeadlessDevice& Phone() { return dynamic_cast<HeadlessDevice&>(Device::Current()); }
  static bool IsMusicMuted() { return BGMusic::I()->audioSource.Get()->IsMuted(); }
};

TEST_F(SettingsTest, SwitchesActAtOnceAndSurviveARestart) {
  EarlierLaunch([this] {
    OpenMainMenu();
    Play("tap SettingButton\nwait 0.5\ntap SoundButton0\ntap MusicButton0\ntap VibrationButton0");
    EXPECT_TRUE(IsMusicMuted());
    EXPECT_EQ(Phone().impacts, 0);
  });
  Relaunch(1min);
  EXPECT_TRUE(IsMusicMuted());
  Play("tap SettingButton\nwait 0.5\ntap SoundButton1\ntap MusicButton1\ntap VibrationButton1");
  EXPECT_FALSE(IsMusicMuted());
  // Switching vibration on answers with one impact; switching it off above gave none.
  EXPECT_EQ(Phone().impacts, 1);
  EXPECT_TRUE(profile.GetSoundStatus());
}

TEST_F(SettingsTest, OnlyLinksWithAnAddressAreOffered) {
  options.session.settingsFile = folder.Path() / "settings.yaml";
  std::ofstream(options.session.settingsFile)
      << "{terms_url: 'https://a.test/terms', support_mail: help@a.test, store_url: 'https://a.test/?id='}";
  OpenMainMenu({{"RateStatus", false}});
  Play("tap SettingButton\nwait 0.5\ntap TermButton\nwait 0.5\ntap FeedbackButton\nwait 0.5");
  // The settings file gives no address for these two, so their buttons can't be tapped.
  EXPECT_FALSE(CanTap("FanpageButton"));
  EXPECT_FALSE(CanTap("PrivatePolicyButton"));

  Play("back\npush Popup/RatePopup\nwait 0.5\ntap ButtonYes");
  EXPECT_THAT(Phone().openedUrls, ElementsAre("https://a.test/terms", StartsWith("mailto:help%40a.test?"),
                                              "https://a.test/?id=" + Phone().info.appIdentifier));
  EXPECT_TRUE(profile.RateStatus());
  EXPECT_THAT(Screens(), ElementsAre("MainMenu"));
}

TEST(FeedbackMailTest, NothingInTheDraftCanBreakTheLink) {
  DeviceInfo device;
  device.appName = "My Game";
  device.appVersion = "1.2";
  device.model = "A+ & é";
  device.uniqueIdentifier = "abcdef123";
  const std::string rule = std::string(31, '-') + "%0A";
  // The + has to become %2B, and the two UTF-8 bytes of é become %C3%A9. Of the identifier
  // abcdef123 just the first six characters are sent.
  EXPECT_EQ(
      FeedbackMailLink("a@b.test", device),
      "mailto:a%40b.test?subject=%5BFB%5D%20Feedback%20User&body=Feedback%20Version%201.2...%0A%0A%0A%0A" +
          rule + "We%27d%20love%20to%20know%20how%20we%20make%20My%20Game%20better.%0A%0A" + rule +
          "Sent%20from%20A%2B%20%26%20%C3%A9%0AId%3A%20abcdef");
}

}  // namespace
}  // namespace zen
