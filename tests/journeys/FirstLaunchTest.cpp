// A new player's first minutes, from an empty data folder.

#include "battle/tutorial/TutorialCanvas.h"
#include "battle/tutorial/TutorialManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Breakage.h"
#include "support/JourneyTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using Step = TutorialManager::eTutorialStep;

// Holds the ways to work a control, by finger or by key, and scripts of the lessons built on them.
// The scripts take the way as a function, so one sequence serves both touch and keyboard.
class FirstLaunchTest : public JourneyTest {
 protected:
  static constexpr int kFinger = 1;

  void AwaitStep(Step step) {
    // The open battle is checked first, so the manager is asked for its step only once the fight's
    // menu is there.
    const auto reached = [step] {
      return Driver::IsOpen("BattleMenu") && TutorialManager::I()->CurrentStep() == step;
    };
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Eventually(reached, 15)) << "the tutorial never came to " << EnumName(step);
    Seconds(0.3);
  }

  /// In pixels.
  static Vec2 PlaceOf(const std::string& control) {
    // The control must exist in the current world and sit under a canvas, whose conversion gives
    // the pixels that Input expects.
    const Object& object = *Ref(World::Current().FindByName(control));
    return object.GetInParent<Canvas>()->WorldToScreen(object.Position());
  }
  // Presses at the control, moves by the drag at once, and holds there until the release. The
  // frames at the end let the game see the finger lifted before the next press.
  void Touch(const std::string& control, double seconds, Vec2 drag = {}) {
    const Vec2 place = PlaceOf(control);
    Input::PointerDown(kFinger, place);
    Input::PointerMove(kFinger, place + drag);
    Seconds(seconds);
    Input::PointerUp(kFinger, place + drag);
    Frames();
  }
  void Type(Key key, double seconds) {
    Input::SetKey(key, true);
    Seconds(seconds);
    Input::SetKey(key, false);
    Frames();
  }

  using Use = std::function<void(const std::string& control, Key key, double seconds)>;

  /// Takes the five steps; `use` works a control for some seconds.
  void FollowFightTutorial(const Use& use) {
    FollowFirstFourSteps(use);
    AwaitStep(Step::SuperKI);
    Seconds(1.5);
    use("ULTIMATE-Button", Key::I, 0.1);
    Play("until Popup/MessagePopup\nwait 0.5");
    EXPECT_TRUE(Shows("DONE TUTORIAL!"));
  }
  // Each use goes slightly beyond what its lesson asks: 1.1 s of movement for a goal of 1 s, and
  // three separate attacks for a count of three. The steps must come in this order, since
  // AwaitStep waits for one exact step.
  void FollowFirstFourSteps(const Use& use) {
    AwaitStep(Step::Move);
    use("Joystick-0", Key::D, 1.1);
    AwaitStep(Step::Fight);
    for (int i = 0; i < 3; ++i) use("ATK-Button", Key::J, 0.35);
    AwaitStep(Step::KI);
    for (int i = 0; i < 2; ++i) use("KI-Button", Key::K, 0.65);
    AwaitStep(Step::Block);
    use("BLOCK-Button", Key::L, 2.1);
  }

  /// The overlay leaves only that button open.
  void FollowPointer(const std::string& message, const std::string& button) {
    ASSERT_TRUE(Eventually([&] { return Shows(message); })) << message;
    Seconds(0.6);
    // A single widget left to press shows that the overlay blocks the rest of the menu.
    EXPECT_EQ(CanvasQuery::Widgets().size(), 1U);
    Play("tap " + button);
  }
};

TEST_F(FirstLaunchTest, TouchLeadsThroughTheTutorialsToTheFirstSpin) {
  // The key only tells the joystick from the buttons here: the stick needs a drag of 80 pixels to
  // the right, while a button is held in place.
  FollowFightTutorial([this](const std::string& control, Key key, double seconds) {
    Touch(control, seconds, key == Key::D ? Vec2(80, 0) : Vec2());
  });
  // The blows and the ultimate of the lessons must have cost the opponent nothing.
  EXPECT_EQ(Npc().HP(), Npc().maxHP());
  Play("tap ButtonOk\nbot on\nuntil Popup/WinStoryPopup 180\nbot off\nwait 2");
  EXPECT_THAT(Screens(), ElementsAre("BattleMenu", "Popup/WinStoryPopup"));
  EXPECT_FALSE(CanTap("NextButton"));
  Play("tap ExitButton");
  Collect("MainMenu");
  EXPECT_EQ(profile.GetSoftCurrency(), 40);

  FollowPointer("You have some rewards! Come to get it!", "PromoBonusButton");
  Play("until Popup/DailyGiftPopup\nwait 1\ntap ButtonClaim");
  Collect("MainMenu");
  FollowPointer("Let try your luck at Lucky Spin!", "CasinoButton");
  FollowPointer("Go go with free spin!", "FreeButton");
  // Whatever the wheel stops on, the back key takes it as it is.
  Seconds(15);
  // Goes back at most twice, and stops early once no popup is left, because the prize and so the
  // number of popups vary with the wheel.
  for (int popup = 0; popup < 2 && CanvasManager::IsPopupShown(); ++popup) Play("back\nwait 3");
  Play("tap BackButton\nwait 1");
  EXPECT_TRUE(CanTap("StartButton"));

  const Json saved = Saved();
  EXPECT_EQ(saved["FightTutorialStep"], 1);
  EXPECT_EQ(saved["UITutorialStep"], 3);
  EXPECT_EQ(saved["StoryModeProgress"], 1);
  EXPECT_EQ(saved["CasinoSpinTime"], 1);
  EXPECT_EQ(Stored("dailytask")["DailyRewardClaimedTime"], 1);
  // 40 from the story fight and 100 from the daily gift; the unrigged spin may add more, hence a
  // lower bound and no exact sum.
  EXPECT_GE(saved["SoftCurrency"], 40 + 100);
  EXPECT_EQ(Sent("CASINO").size(), 1U);
  EXPECT_THAT(EventNames("tutorial_.*|TUTORIAL_(BATTLE|MENU).*|.*_PLAY"),
              ElementsAre("START_PLAY", "tutorial_begin", "TUTORIAL_BATTLE_0", "TUTORIAL_BATTLE_1",
                          "TUTORIAL_BATTLE_2", "TUTORIAL_BATTLE_3", "TUTORIAL_BATTLE_4", "END_PLAY",
                          "TUTORIAL_MENU_0", "TUTORIAL_MENU_1", "tutorial_complete"));
}

TEST_F(FirstLaunchTest, AnInterruptedTutorialStartsOverAndTheKeyboardFinishesIt) {
  EarlierLaunch([this] {
    AwaitStep(Step::Move);
    // The left arrow moves the fighter too, so the lesson isn't bound to one direction. The launch
    // ends in the second lesson, and the next one must begin with Move again.
    Type(Key::Left, 1.1);
    AwaitStep(Step::Fight);
  });
  FollowFightTutorial(
      [this](const std::string& /*control*/, Key key, double seconds) { Type(key, seconds); });
  Type(Key::Escape, 0.05);
  EXPECT_THAT(Screens(), ElementsAre("BattleMenu"));
  Play("bot on");
  // The tutorial's protection is over: the opponent can lose health once the bot plays.
  EXPECT_TRUE(Eventually([] { return Npc().HP() < Npc().maxHP(); }, 30));
  EXPECT_FALSE(TutorialManager::I()->OnTutorial);
}

TEST_F(FirstLaunchTest, TheFullLessonTeachesTheDashAndPassesOverAMissingControl) {
  // Sets the lessons up by hand in an ordinary fight. Here Block comes before KI and a Dash lesson
  // is added, so the shared script of four steps doesn't fit.
  StartFight();
  TutorialManager::I()->SetupBattleTutorial(Player(), Npc());
  TutorialManager::I()->StartTutorialFight();
  Type(Key::D, 1.1);
  AwaitStep(Step::Fight);
  for (int i = 0; i < 3; ++i) Type(Key::J, 0.35);
  AwaitStep(Step::Block);
  Type(Key::L, 2.1);
  AwaitStep(Step::KI);
  // One control that a lesson wants isn't on the screen. That is reported as an error, and the
  // remaining lessons still follow.
  EXPECT_THAT(errors.Take(), testing::HasSubstr("CHARGE-Button"));
  for (int i = 0; i < 2; ++i) Type(Key::K, 0.65);
  AwaitStep(Step::Dash);
  Seconds(2);
  Type(Key::Space, 0.1);
  AwaitStep(Step::SuperKI);
}

TEST_F(FirstLaunchTest, OnlyTheTaughtControlAnswersAndHastyPressesCountOnce) {
  AwaitStep(Step::Move);
  EXPECT_TRUE(CanvasQuery::Widgets().empty());
  // The back key must not leave the tutorial. The 0.6 s of movement are kept through the 2 s of
  // rest, and the 0.5 s below make 1.1, past the goal of 1 s, in another direction.
  Play("back\npad 1 0\nwait 0.6\npad 0 0\nwait 2");
  EXPECT_THAT(Screens(), ElementsAre("BattleMenu"));
  EXPECT_TRUE(Shows("Move time: 0.6/1s"));
  Play("pad 0 1\nwait 0.5\npad 0 0");

  AwaitStep(Step::Fight);
  EXPECT_FALSE(CanTap("KI-Button"));
  // Three taps with no pause between them count as one attack.
  Play("tap ATK-Button\ntap ATK-Button\ntap ATK-Button\nwait 1");
  EXPECT_TRUE(Shows("Atk count: 1/3"));
}

TEST_F(FirstLaunchTest, TheControlThatALessonPointsAtStaysClearOfTheFightBehindIt) {
  // Reads how opaque a control's group is; the control must exist and carry a CanvasGroup.
  const auto alphaOf = [](const std::string& control) {
    return Ref(World::Current().FindByName(control))->Get<CanvasGroup>()->alpha;
  };
  // The flash of a blow behind each of those controls.
  const auto flashBehind = [this](std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) {
      const Vec2 at = Camera::Main()->ScreenToWorld(PlaceOf(control));
      Play(fmt::format("spawn Effects/StrongHit {} {} 20", at.x, at.y));
    }
    Seconds(0.2);
  };
  const std::tuple<Step, std::string, Key, int, double> lessons[] = {
      {Step::Move, "Joystick-0", Key::D, 1, 1.1},
      {Step::Fight, "ATK-Button", Key::J, 3, 0.35},
      {Step::KI, "KI-Button", Key::K, 2, 0.65},
      {Step::Block, "BLOCK-Button", Key::L, 1, 2.1},
      {Step::SuperKI, "ULTIMATE-Button", Key::I, 1, 0.1}};
  for (const auto& [step, taught, key, presses, seconds] : lessons) {
    // Any other control fades as ever.
    const std::string other = step == Step::Fight ? "BLOCK-Button" : "ATK-Button";
    AwaitStep(step);
    if (step == Step::SuperKI) Seconds(1.5);
    // Flashing behind both controls at once shows that the taught one stays opaque because of the
    // lesson, and not because nothing happened behind it.
    flashBehind({taught, other});
    EXPECT_EQ(alphaOf(taught), 1) << EnumName(step);
    EXPECT_LT(alphaOf(other), 0.5) << EnumName(step);
    for (int press = 0; press < presses; ++press) Type(key, seconds);
    // The last lesson ends the tutorial, so there is no following step in which to test the
    // fading.
    if (step == Step::SuperKI) break;
    // Once learnt, it fades again like any other.
    ASSERT_TRUE(Eventually([&] { return TutorialManager::I()->CurrentStep() != step; }, 2)) << EnumName(step);
    flashBehind({taught});
    EXPECT_LT(alphaOf(taught), 0.5) << EnumName(step);
  }
}

TEST_F(FirstLaunchTest, ASecondWindowFramesTheFightUntilEachLessonIsLearnt) {
  AwaitStep(Step::Move);
  const Object& frame = *Ref(World::Current().FindByName("Mask1"));
  const Rect screen = Ref(World::Current().Find<TutorialCanvas>())->Self().WorldRect();
  // A little left of and below the middle, and three fifths of the screen each way.
  EXPECT_NEAR(Distance(frame.WorldRect().Centre(), screen.Centre() + Vec2(-57, -20)), 0, 0.5);
  EXPECT_NEAR(Distance(frame.WorldRect().Size(), screen.Size() * 0.6F), 0, 0.5);

  // It opens with each lesson, and closes once the lesson is learnt, in time for the next to open it again.
  const std::tuple<Step, Key, int, double> lessons[] = {{Step::Move, Key::D, 1, 1.1},
                                                        {Step::Fight, Key::J, 3, 0.35},
                                                        {Step::KI, Key::K, 2, 0.65},
                                                        {Step::Block, Key::L, 1, 2.1},
                                                        {Step::SuperKI, Key::I, 1, 0.1}};
  for (const auto& [step, key, presses, seconds] : lessons) {
    AwaitStep(step);
    EXPECT_TRUE(frame.IsActiveInHierarchy()) << EnumName(step);
    if (step == Step::SuperKI) Seconds(1.5);
    bool closed = false;
    // Latches: once the frame has been seen closed the answer stays true, even if the next lesson
    // opens it again before the check.
    const auto watch = [&] { return closed = closed || !frame.IsActiveInHierarchy(); };
    // Runs for as long as it is given.
    const auto keepWatching = [&] {
      // Returning false makes Eventually poll for the whole time given, so the key stays down that
      // long while the frame is watched.
      watch();
      return false;
    };
    for (int press = 0; press < presses; ++press) {
      // The frame must outlast the earlier presses: in the Fight lesson it may not close after the
      // first or second attack.
      EXPECT_FALSE(closed) << EnumName(step) << " before press " << press;
      Input::SetKey(key, true);
      Eventually(keepWatching, seconds);
      Input::SetKey(key, false);
      Frames();
    }
    // Up to a second is allowed for closing, which also covers a frame that closed while the key
    // was still held.
    EXPECT_TRUE(Eventually(watch, 1)) << EnumName(step);
  }
}

using TutorialWithoutControlsTest = FirstLaunchTest;

// Each lesson failed in its routine, with an error that named no file.
TEST_F(TutorialWithoutControlsTest, EndsEveryLessonAndGoesOnToTheFight) {
  Game();
  // Unclosed YAML, put in place before the fight is reached, so the touch controls can't be read.
  Assets::AddFile("UI/Battle/TouchControls.yaml", "nonsense: [\n");
  // Nothing is pressed here: the lessons have to end by themselves within 30 s.
  Play("until Popup/MessagePopup 30\nwait 0.5");
  EXPECT_TRUE(Shows("DONE TUTORIAL!"));
  const std::string logged = errors.Take();
  // Several lessons lack their control, yet the log may hold just one line, and it must name the
  // broken file.
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, testing::HasSubstr("UI/Battle/TouchControls.yaml"));
}

// Each parameter is one Breakage: what to damage, and the error that the game must then report.
class UnteachableLessonTest : public FirstLaunchTest, public testing::WithParamInterface<Breakage> {};

TEST_P(UnteachableLessonTest, EndsAndTheTutorialGoesOnToTheMenus) {
  Game();
  Break(GetParam());
  // Only the first four lessons are played. The ultimate can't be cast, so the fifth must give up
  // on its own within the 5 s below.
  FollowFirstFourSteps(
      [this](const std::string& /*control*/, Key key, double seconds) { Type(key, seconds); });
  Play("until Popup/MessagePopup 5\nwait 0.5");
  EXPECT_TRUE(Shows("DONE TUTORIAL!"));
  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, testing::HasSubstr(GetParam().error));

  Play("tap ButtonOk\nbot on\nuntil Popup/WinStoryPopup 180\nbot off\nwait 2\ntap ExitButton");
  Collect("MainMenu");
  EXPECT_TRUE(Eventually([] { return Shows("You have some rewards! Come to get it!"); }));
  // The lesson that couldn't be taught still counts as done, so the tutorial doesn't come back at
  // the next launch.
  EXPECT_EQ(Saved()["FightTutorialStep"], 1);
}

// Both cases spoil the ultimate of fighter 1. In the second, a maxKI of 40 can never reach the 50
// that it needs. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    , UnteachableLessonTest,
    testing::Values(
        // The definition reads, and the ultimate fails only when it is cast.
        Breakage{"UltimateUnreadable", "Skills/Roza/Ultimate.yaml", "", "nonsense: [\n",
                 "Skills/Roza/Ultimate.yaml:"},
        Breakage{"UltimateBeyondTheKI", "CharacterInfo/Roza.yaml", "maxKI: 100", "maxKI: 40",
                 "The SuperKI lesson ends, since fighter 1's ultimate needs 50 KI, more than it "
                 "holds (40)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zen
