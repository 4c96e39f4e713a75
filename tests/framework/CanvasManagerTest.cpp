/*
 * Opens and closes screens through CanvasManager's static calls and checks their order, their
 * reuse and what becomes of a screen that fails. ProbeScreen stands in for real screens: its YAML
 * tells it which hook to fail in, and it notes its calls in one shared string. The fixture puts
 * the manager on the test canvas and adds templates for two pages and two popups. Tests push by
 * id, let frames or seconds pass, then compare the notes, the open ids, the visible texts and the
 * error log.
 */
#include "framework/ui/CanvasManager.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "framework/popups/MessagePopup.h"
#include "framework/ui/DamageNotice.h"
#include "platform/device/DeviceServices.h"
#include "support/CanvasTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes in order of happening: "+id" for Init, "-id" for Pop, "<id" for HandleSafeChoice.
// Callbacks in the tests add their own words, which shows when they ran.
std::string sCalls;

class ProbeScreen final : public BaseUIMenu {
 public:
  /// Where a broken one fails: in Awake, OnEnable, Start, Init or Update. An update fails only while this is
  /// set.
  static inline bool sUpdateFails = true;

  // The base's fields must be described too, since the templates set `_UILayer` through them.
  void Describe(Fields& fields) override {
    BaseUIMenu::Describe(fields);
    fields("failIn", failIn)("wayOut", wayOut);
  }
  void Awake() override { FailIn("Awake"); }
  void OnEnable() override { FailIn("OnEnable"); }
  void Start() override { FailIn("Start"); }
  // Notes the call before it can fail, so even a failed Init leaves its "+id". The first
  // parameter, if it is a callback, runs while this screen is still being initialised, which lets
  // a test push another screen from inside.
  void Init(const InitParams& params) override {
    sCalls += "+" + UIIdentifier;
    FailIn("Init");
    RunIfSet(params.Callback(0));
  }
  void Update() override {
    if (sUpdateFails) FailIn("Update");
  }
  bool HasWayOut(const InitParams& /*params*/) const override { return wayOut; }
  void Pop() override {
    sCalls += "-" + UIIdentifier;
    BaseUIMenu::Pop();
  }
  void HandleSafeChoice() override { sCalls += "<" + UIIdentifier; }

 private:
  // An empty failIn matches no hook, so a screen without that setting never throws.
  void FailIn(const std::string& hook) const {
    if (failIn == hook) throw std::runtime_error("broken");
  }

  std::string failIn;
  bool wayOut = true;
};

ZEN_REGISTER(ProbeScreen);

/// As a first base, so that it outlives the world.
struct WithDevice {
  DeviceServices device;
};

class CanvasManagerTest : WithDevice, public CanvasTest {
 protected:
  CanvasManagerTest() {
    canvas->Self().Add<CanvasManager>();
    for (const auto& [id, layer] : {std::pair{"A", "Menu"}, {"B", "Menu"}, {"p", "Popup"}, {"q", "Popup"}}) {
      Assets::AddFile(fmt::format("UI/{}.yaml", id),
                      fmt::format("{{margin: 0, ProbeScreen: {{_UILayer: {}}}}}", layer));
    }
    // The notes are static and outlast a test, so whatever an earlier one left is dropped here.
    Calls();
  }

  // Hands over the notes and empties them in one step, so each check sees just what happened since
  // the last.
  static std::string Calls() { return std::exchange(sCalls, {}); }
  static std::string Open() {
    std::string ids;
    for (const BaseUIMenu* screen : CanvasManager::OpenScreens()) ids += screen->UIIdentifier;
    return ids;
  }
  // Pressed and released before time moves, so the key isn't held and can't repeat during the wait
  // that follows.
  void Back() {
    Input::SetKey(Key::Escape, true);
    Input::SetKey(Key::Escape, false);
    Seconds(0.2F);
  }
};

TEST_F(CanvasManagerTest, APageClosesThePopupsFromTheTopBeforeItBegins) {
  // Both popups close before B's Init, q first as it lies on top. Page A isn't popped and stays
  // open beneath B, hence "AB".
  for (const char* id : {"A", "p", "q", "B"}) CanvasManager::Push(id);
  EXPECT_EQ(Calls(), "+A+p+q-q-p+B");
  EXPECT_EQ(Open(), "AB");
}

// Each of these stayed open half made, or wasn't told apart from a screen that opened.
TEST_F(CanvasManagerTest, AScreenThatFailsAsItStartsIsClosedAndThePlayerIsTold) {
  CanvasManager::Push("A");
  // The middle text is pasted in right after "ProbeScreen: ", so F6 can close that mapping with
  // "{}" and go on with children beside it.
  for (const auto& [id, broken, error] :
       {std::tuple{"F1", "{failIn: Awake}", "failed in Awake: broken"},
        {"F2", "{failIn: Init}", "failed in Init: broken"},
        {"F3", "{wayOut: false}", "UI/F3.yaml: the screen would have no way out"},
        {"F4", "{failIn: OnEnable}", "failed in OnEnable: broken"},
        {"F5", "{failIn: Start}", "failed in Start: broken"},
        // Its one button stretches over a part with no area.
        {"F6", "{}, children: [{name: Panel, children: [{name: OK, margin: 10, Button: {}}]}]",
         "UI/F6.yaml: the screen's buttons have no area"}}) {
    SCOPED_TRACE(id);
    Assets::AddFile(fmt::format("UI/{}.yaml", id), fmt::format("{{margin: 0, ProbeScreen: {}}}", broken));
    // Null even for F5, so a screen's Start has already run by the time Push returns. Push and
    // Open both fail here, which accounts for the two log lines, yet the notice shows once.
    EXPECT_EQ(CanvasManager::Push(id), nullptr);
    EXPECT_EQ(CanvasManager::Open(id), nullptr);
    Frames();
    EXPECT_EQ(Open(), "A");
    EXPECT_THAT(CanvasQuery::Texts(), ElementsAre(Quillon::UI::DamageNotice::kText));
    const std::string logged = errors.Take();
    EXPECT_EQ(std::ranges::count(logged, '\n'), 2) << logged;
    EXPECT_THAT(logged, HasSubstr(error));
    EXPECT_FALSE(world.FindByName(id)) << "a half made screen isn't kept";
    Seconds(3);
    EXPECT_THAT(CanvasQuery::Texts(), testing::IsEmpty()) << "the notice goes by itself";
  }
}

TEST_F(CanvasManagerTest, AScreenSwitchedOffByAFailureIsMadeAfreshForItsNextPush) {
  Assets::AddFile("UI/F.yaml", "{margin: 0, ProbeScreen: {failIn: Update}}");
  // A failing Update comes after Push has succeeded, so the screen is returned and then disabled
  // while still open. The Ref turns null once its screen is destroyed, which the end of the test
  // relies on.
  const Ref<BaseUIMenu> broken = CanvasManager::Push("F");
  Frames(3);
  EXPECT_THAT(errors.Take(), HasSubstr("failed in Update: broken"));
  ASSERT_FALSE(broken->IsEnabled());
  CanvasManager::Pop("F");

  ProbeScreen::sUpdateFails = false;
  const Ref<BaseUIMenu> fresh = CanvasManager::Push("F");
  Frames();
  // Set back before the ASSERT, which may leave the test early and would otherwise carry the false
  // into later tests.
  ProbeScreen::sUpdateFails = true;
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, broken);
  EXPECT_TRUE(fresh->IsRunning());
  EXPECT_EQ(Open(), "F");
  EXPECT_FALSE(broken);
  CanvasManager::Pop("F");
}

TEST_F(CanvasManagerTest, ReusesAClosedScreenButNeverAnOpenOne) {
  const Ref<BaseUIMenu> first = CanvasManager::Push("p");
  const Ref<BaseUIMenu> second = CanvasManager::Push("p");
  EXPECT_NE(first.Get(), second.Get());
  // With two open under one id, this closes the one pushed first. It is switched off and kept, not
  // destroyed.
  EXPECT_TRUE(CanvasManager::Pop("p"));
  EXPECT_FALSE(first->Self().IsActive());
  EXPECT_FALSE(CanvasManager::PopSelf(*first)) << "a second tap must not cache it twice";

  // The kept screen comes back, and must move above the second, which has been open all along.
  EXPECT_EQ(CanvasManager::Push("p"), first);
  EXPECT_GT(first->Self().SiblingIndex(), second->Self().SiblingIndex());
  CanvasManager::PopSelf(*first, /*destroy=*/true);
  Frames();
  EXPECT_FALSE(first);
  EXPECT_EQ(CanvasManager::GetMenu("p", false), second);
}

TEST_F(CanvasManagerTest, AScreenOpenedFromAnothersInitIsOnTopOfIt) {
  BaseUIMenu* inner = nullptr;
  // q is pushed while p's own Push is still running. p must therefore have its place before its
  // Init, or it would land on top of q afterwards.
  const BaseUIMenu* const outer = CanvasManager::Push("p", {[&] { inner = CanvasManager::Push("q"); }});
  EXPECT_EQ(CanvasManager::GetCurrentMenu(), inner);
  EXPECT_GT(inner->Self().SiblingIndex(), outer->Self().SiblingIndex());
}

TEST_F(CanvasManagerTest, AnIdWithoutATemplateIsLoggedAndChangesNothing) {
  CanvasManager::Push("p");
  EXPECT_EQ(CanvasManager::Push("Nowhere"), nullptr);
  EXPECT_THAT(errors.Take(), HasSubstr("UI/Nowhere"));
  EXPECT_EQ(Open(), "p");
}

TEST_F(CanvasManagerTest, TheBackKeyRepeatsOnTheTopScreenUnlessLoadingOrUnfocused) {
  const BaseUIMenu* const page = CanvasManager::Push("A");
  CanvasManager::Push("p");
  Calls();
  Input::SetKey(Key::Escape, true);
  // Held for 0.4 s, the key acts three times. ProbeScreen merely notes the choice and doesn't
  // close, so p stays on top for each one.
  Seconds(0.4F);
  EXPECT_EQ(Calls(), "<p<p<p");

  CanvasManager::ShowSystemLoadingPopup(true);
  Seconds(1);
  EXPECT_THAT(CanvasQuery::Texts(), ElementsAre("Loading.. "));
  CanvasManager::ShowSystemLoadingPopup(false);
  // The key is still down, so it is the lost focus that now holds the repeats back, as the loading
  // popup did before.
  world.SetFocused(false);
  Seconds(1);
  EXPECT_EQ(Calls(), "");
  // 0.4 + 1 + 1 seconds: the page's time runs on beneath a popup, while loading and without focus.
  EXPECT_NEAR(page->MenuActiveTime, 2.4, 0.01);
}

TEST_F(CanvasManagerTest, ABannerBandShortensOnlyItsLayer) {
  const Object& page = CanvasManager::Push("A")->Self();
  const Object& popup = CanvasManager::Push("p")->Self();
  // With false the band is taken from the low end of y, so the popup begins at 70 while the page
  // keeps its full height.
  CanvasManager::SetAdsBannerSize(false, 70, eUILayer::Popup);
  EXPECT_EQ(page.WorldRect(), (Rect{{0, 0}, {1920, 1080}}));
  EXPECT_EQ(popup.WorldRect(), (Rect{{0, 70}, {1920, 1080}}));

  CanvasManager::SetAdsBannerSize(false, 0, eUILayer::Popup);
  // With true the band is taken from the high end: 1080 - 80 = 1000. No layer is named this time
  // and the popup still shortens, and "Ads" fills the strip that was freed.
  CanvasManager::SetAdsBannerSize(true, 80);
  EXPECT_EQ(popup.WorldRect(), (Rect{{0, 0}, {1920, 1000}}));
  EXPECT_EQ(canvas->Self().FindChild("Ads")->WorldRect(), (Rect{{0, 1000}, {1920, 1080}}));
}

TEST_F(CanvasManagerTest, AParameterOfTheWrongTypeIsLogged) {
  const InitParams params{"text", 3, nullptr};
  EXPECT_EQ(params.Get<std::string>(0), "text");
  // Asking for a callback where a number stands gives none and logs nothing. Get is stricter: an
  // int isn't converted to float, so it logs and returns the fallback.
  EXPECT_FALSE(params.Callback(1));
  EXPECT_EQ(errors.Take(), "");
  EXPECT_EQ(params.Get<float>(1, -1), -1);
  EXPECT_THAT(errors.Take(), HasSubstr("should be float, but is int"));
}

TEST_F(CanvasManagerTest, TheMessagePopupIsSetUpAfreshEachTimeAndBackMeansNo) {
  MessagePopup::Ask(
      "Quit", "Sure?", [] { sCalls += "no while " + Open(); }, [] { sCalls += "yes"; });
  Seconds(1);
  EXPECT_THAT(Pressable(), ElementsAre("ButtonNo", "ButtonYes"));
  EXPECT_THAT(CanvasQuery::Texts(), ElementsAre("Quit", "Sure?", "NO", "YES"));
  Back();
  // The answer runs while the popup still counts as open, so code in a callback will find it among
  // the open screens.
  EXPECT_EQ(Calls(), "no while Popup/MessagePopup");

  MessagePopup::Show("é", "Done");
  Seconds(1);
  EXPECT_THAT(CanvasQuery::Texts(), ElementsAre("Done", "OK"));
  Back();
  // Neither callback of the first question may run again, which a popup reused with its old
  // callbacks would do.
  EXPECT_EQ(Calls() + Open(), "");

  MessagePopup::Ask("", "Again?", nullptr, [] { sCalls += "yes"; });
  Seconds(1);
  Tap(world.FindByName("ButtonYes")->WorldRect().Centre());
  EXPECT_EQ(Calls() + Open(), "yes");
}

TEST_F(CanvasManagerTest, AMessageThatFollowsFromAnAnswerStaysOpen) {
  // The answer pushes a page, which closes the popups, and that page's Init shows a new message.
  // Closing the first message must not take the second with it, though both come from the same
  // template.
  MessagePopup::Show("", "First",
                     [] { CanvasManager::Push("A", {[] { MessagePopup::Show("", "Second"); }}); });
  Back();
  EXPECT_THAT(CanvasQuery::Texts(), ElementsAre("Second", "OK"));
}

}  // namespace
}  // namespace zen
