/*
 * Plays at random and throws once the game looks stuck or broken. Play repeats three steps: Act
 * picks an action by weight, the driver waits a moment, and Check looks at the result. Actions go
 * through script commands, the driver or raw pointer input. Check measures from mLastWayOn and
 * mScreensChanged, which Play resets at its start and Check moves forward whenever there is
 * progress.
 */
#include "driver/Monkey.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "driver/Driver.h"
#include "driver/FightState.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "fight/BattleManager.h"

namespace zen {
namespace {

/// Longer than any banner, loading page or spin keeps the buttons away.
constexpr double kMaxSecondsWithoutButtons = 30;
/// Buttons that do nothing are a dead end too: within this long, or the whole play if shorter, some press
/// must change the screens.
constexpr double kMaxSecondsOnOneScreen = 900;
constexpr std::array<const char*, 5> kFightButtons{"ATK", "KI", "BLOCK", "ULTIMATE", "DASH"};

// While this exact text shows, Play sends nothing but "back", so no random tap can confirm
// quitting.
bool IsAskedToQuit() { return std::ranges::count(CanvasQuery::Texts(), "Do you want to exit game?") > 0; }

bool IsFighting() {
  // Current comes first because it proves that there is a battle manager. A time scale of 0 counts
  // as not fighting, so the menu buttons get their usual share of actions.
  return FightState::Current() && BattleManager::I()->FightStarted && !BattleManager::I()->IsFightOver() &&
         Time::Scale() > 0;
}

}  // namespace

Monkey::Monkey(Driver& driver)
    : mDriver(driver),
      mDice(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))),
      mScreensChanged(Time::UnscaledNow()),
      mLastWayOn(Time::UnscaledNow()) {}

void Monkey::Play(double seconds) {
  // Frame doesn't step a paused world, so the play begins by resuming.
  Do("resume");
  mScreens = Driver::Screens();
  mScreensChanged = mLastWayOn = Time::UnscaledNow();
  // A play of 60 s has a limit of 60. The last Check runs when the time is up, and its >= still
  // catches screens that never changed.
  mSecondsOnOneScreen = std::min(kMaxSecondsOnOneScreen, seconds);
  for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
    IsAskedToQuit() ? Back() : Act();
    mDriver.Wait(mDice.Range(0.F, 0.3F));
    Check();
  }
  // Whatever is still held would carry over into the commands after this one.
  Do("pad 0 0");
  for (const char* button : kFightButtons) Do(fmt::format("release {}", button));
}

void Monkey::Act() {
  struct Choice {
    void (Monkey::*action)();
    int weight;
  };
  // Mostly fighting in a fight, or it would be paused and left long before anyone wins.
  const std::array<Choice, 11> choices{{
      {&Monkey::Fight, IsFighting() ? 12000 : 10},
      {&Monkey::Tap, 100},
      {&Monkey::DoubleTap, 20},
      {&Monkey::TwoFingerTap, 20},
      {&Monkey::TapAnywhere, 10},
      {&Monkey::Scroll, 10},
      {&Monkey::Back, 15},
      {&Monkey::Idle, 8},
      {&Monkey::Interrupt, 3},
      {&Monkey::ChangeAds, 3},
      {&Monkey::JumpClock, 2},
  }};
  int total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  // Outside a fight the weights add up to 201. A roll of 115 drops to 105 after Fight, to 5 after
  // Tap and to -15 after DoubleTap, which is therefore chosen. In a fight the total is 12191, of
  // which Fight has 12000.
  int roll = mDice.Range(0, total);
  for (const Choice& choice : choices) {
    roll -= choice.weight;
    if (roll < 0) return (this->*choice.action)();
  }
}

// The reply is dropped: a command that fails at this moment is just a wasted move.
void Monkey::Do(const std::string& command) { mDriver.Run(command); }

Vec2 Monkey::SomeButton() {
  const std::vector<CanvasQuery::Widget> widgets = CanvasQuery::Widgets();
  return widgets.empty() ? SomePoint() : widgets[mDice.Range(0, static_cast<int>(widgets.size()))].centre;
}

Vec2 Monkey::SomePoint() { return Screen::Size() * Vec2{mDice.Value(), mDice.Value()}; }

void Monkey::Tap() { mDriver.Tap(SomeButton()); }

void Monkey::TapAnywhere() { mDriver.Tap(SomePoint()); }

void Monkey::DoubleTap() {
  // Picked once, so the second tap lands on the same spot even if the first has changed the
  // screen.
  const Vec2 point = SomeButton();
  mDriver.Tap(point);
  mDriver.Tap(point);
}

void Monkey::TwoFingerTap() {
  constexpr int kSecondFinger = 1;
  // Both targets are picked before the first press, since the frame in between can change what is
  // on the screen.
  const Vec2 first = SomeButton();
  const Vec2 second = SomeButton();
  Input::PointerDown(kSecondFinger, second);
  mDriver.Frame();
  // Both lift in one frame.
  Input::PointerDown(kSecondFinger + 1, first);
  Input::PointerUp(kSecondFinger + 1, first);
  Input::PointerUp(kSecondFinger, second);
  mDriver.Frame();
}

void Monkey::Scroll() {
  // "drag" counts y from the top and SomePoint from the bottom, which makes no difference to a
  // random point.
  const Vec2 from = SomePoint();
  const Vec2 to = SomePoint();
  Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

void Monkey::Fight() {
  Vec2 pad = mDice.InsideUnitCircle();
  // Half the time it closes in, so that it wins now and then.
  if (const auto fight = FightState::Current(); fight && mDice.Value() < 0.5F) {
    pad = Normalized({fight->p2.x - fight->p1.x, fight->p2.y - fight->p1.y});
  }
  Do(fmt::format("pad {} {}", pad.x, pad.y));
  // The range gives -5 to 4, and the six values up to 0 all become index 0. So ATK has six chances
  // in ten and each other button one.
  const char* const button =
      kFightButtons[std::max(0, mDice.Range(-5, static_cast<int>(kFightButtons.size())))];
  Do(fmt::format("hold {}", button));
  // 0.01 s is less than a frame at the usual rates, so the button is held for a single frame.
  // BLOCK is held for up to two seconds.
  mDriver.Wait(button == std::string_view("BLOCK") ? mDice.Range(0.1F, 2.F) : 0.01);
  Do(fmt::format("release {}", button));
}

void Monkey::Back() { Do("back"); }

void Monkey::Interrupt() {
  Do("pause");
  // No frame runs between pausing and resuming, so the game meets the whole jump, up to about 33
  // minutes, at once.
  mDriver.MoveClock(mDice.Range(0, 2000));
  Do("resume");
}

void Monkey::JumpClock() {
  constexpr int kHour = 3600;
  // From six hours back to thirty ahead, so the date can change in either direction.
  mDriver.MoveClock(mDice.Range(-6 * kHour, 30 * kHour));
}

void Monkey::ChangeAds() {
  // Repeated entries set the odds: half of the picks are "complete".
  constexpr std::array<const char*, 6> kOutcomes{"complete", "complete", "complete", "skip", "fail", "none"};
  Do(fmt::format("ads {}", kOutcomes[mDice.Range(0, static_cast<int>(kOutcomes.size()))]));
}

void Monkey::Idle() { mDriver.Wait(mDice.Range(1.F, 7.F)); }

void Monkey::Check() {
  const double now = Time::UnscaledNow();
  if (std::vector<std::string> screens = Driver::Screens(); screens != mScreens) {
    mScreens = std::move(screens);
    mScreensChanged = now;
  }
  // A fight goes on by itself; what it leads to is the screens after it.
  if (IsFighting()) mScreensChanged = now;
  if (IsFighting() || !CanvasQuery::Widgets().empty()) mLastWayOn = now;

  const auto fail = [&](std::string_view what) {
    // Leaves Play at once and ends up as the failed reply of the command that started it.
    throw CommandError("{} at {:.0f} s; open: {}", what, now, fmt::format("{}", fmt::join(mScreens, ", ")));
  };
  if (now - mLastWayOn > kMaxSecondsWithoutButtons) fail("nothing can be pressed");
  if (now - mScreensChanged >= mSecondsOnOneScreen) fail("nothing leads on");
  if (GameData::I()->GetSoftCurrency() < 0 || GameData::I()->GetHardCurrency() < 0)
    fail("a balance is negative");
  if (mDriver.GetWorld().IsQuitRequested()) fail("the game quit unasked");
}

}  // namespace zen
