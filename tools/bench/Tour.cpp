/*
 * Plays through the game in one process and prints timings for its menu, screens, arenas and
 * ultimates. The driver's `beforeFrame` event calls `FinishFrame`, which draws and notes the time
 * of each frame, and `Measure` turns the frames of one stretch of play into a spread. The stages
 * run in a fixed order, because the last two fight in the arena that `VisitArenas` found heaviest.
 * A refused script command throws and ends the tour.
 */
#include "bench/Tour.h"

#include <ctime>
#include <sstream>

#include "bench/Figures.h"
#include "data/config/ConfigDataManager.h"
#include "driver/Spread.h"
#include "driver/Stopwatch.h"
#include "driver/VeteranFolder.h"
#include "engine/device/Background.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace zen {
namespace {

constexpr int kArenas = 6;
constexpr int kStagesPerArena = 6;
constexpr double kIdleSeconds = 3;

// Each screen as a player gets there. Commands are separated by semicolons.
constexpr const char* kScreens[] = {
    "tap SettingButton; wait 1; back",
    "tap DailyTask; wait 1; back",
    "tap PromoBonusButton; wait 1; tap ButtonClaimAds; until Popup/RewardPopup; wait 3; back; wait 1",
    "tap CasinoButton; wait 1; back",
    "tap ShopButton; wait 1; tap TabButton1; wait 1; back",
    "tap StartButton; wait 1; tap NextButton; wait 1; back",
    "tap ModeButton2; wait 0.5; tap NextButton; wait 1; wheel 900 300 -20; wait 1; tap FightButton; wait 1",
};
constexpr const char* kResults[] = {
    "fight VERSUS 1 16; back; wait 1; back; wait 1; set p2 hp 0; until Popup/WinPopup; wait 3",
    "fight VERSUS 1 16; set p1 hp 0; until Popup/LosePopup; wait 3",
    "fight STORY 1 -1 2; set p2 hp 0; until Popup/WinStoryPopup; wait 4",
};

/// Draws every frame that the driver runs, and times it with its update.
class Tour : public Tracked {
 public:
  explicit Tour(const DriverOptions& options) : mDriver(options) {
    Background::SetLockstep(false);
    mDriver.beforeFrame.Subscribe(this, &Tour::FinishFrame);
  }

  /// In real time, as in the window.
  void LaunchAndIdle() {
    // Only this stage is paced. Once the pacer is reset, frames follow each other without waiting.
    mPacer.emplace();
    Run("until MainMenu");
    // The event fires before a frame, so the latest state of the menu isn't drawn yet. This draws
    // it before the menu is reported as shown.
    FinishFrame();
    Figures::Print("ready", 0);
    Run("wait 2");
    // Processor time of the whole process, all threads together: 0.6 s of it over the 3 idle
    // seconds prints as 20 %.
    const std::clock_t before = std::clock();
    mSlept = 0;
    mDriver.Wait(kIdleSeconds);
    Figures::Print("idle_cpu_percent",
                   100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kIdleSeconds);
    // Milliseconds slept over seconds elapsed, so dividing by 10 gives percent: 2400 ms in 3 s is
    // 240 / 3 = 80.
    Figures::Print("idle_sleep_percent", mSlept / 10 / kIdleSeconds);
    mPacer.reset();
  }

  void VisitScreens() {
    double worst = 0;
    for (const char* script : kScreens) worst = std::max(worst, Run(std::string(script) + "; wait 0.5").max);
    for (const char* script : kResults) {
      const std::string whole = script;
      // Run apart with its result dropped, so that only the commands after the first semicolon
      // count towards the worst frame.
      Run(whole.substr(0, whole.find(';')));  // loading a fight hides behind its own page
      worst = std::max(worst, Run(whole.substr(whole.find(';') + 1)).max);
    }
    Figures::Print("screen_hitch_ms", worst);
  }

  /// Returns the heaviest.
  int VisitArenas() {
    int heaviest = 0;
    std::array<double, kArenas> medians{};
    for (int arena = 0; arena < kArenas; ++arena) {
      Run(fmt::format("fight STORY 1 16 {}; bot on; wait 2", arena * kStagesPerArena));
      // Each `Run` starts a new set of frames, which leaves the loading and the first 2 seconds
      // out of this median.
      medians.at(arena) = Run("wait 6").p50;
      if (medians.at(arena) > medians.at(heaviest)) heaviest = arena;
    }
    // Printed counting from 1, while the returned index counts from 0 and is multiplied into a
    // stage number by the callers.
    Figures::Print("arena", heaviest + 1);
    Figures::Print("fight_ms", medians.at(heaviest));
    return heaviest;
  }

  /// Moving, hitting and firing, once the pools are warm.
  void FightSteadily(int arena) {
    Run(fmt::format("fight STORY 1 16 {}; bot on", arena * kStagesPerArena));
    // Keeps the tour's own drawing and timing out of the bench runs.
    mDriver.beforeFrame.Unsubscribe(this);
    const Tracked referee;
    // Refills both sides before every frame, so that nobody is knocked out during the two benches.
    mDriver.beforeFrame.Subscribe(&referee, [] {
      for (BattleInformation* side : {&BattleManager::I()->PlayerInfo, &BattleManager::I()->NPCInfo}) {
        side->CurrentCharacter()->SetHP(side->CurrentCharacter()->maxHP());
        side->CurrentCharacter()->SetKI(kTooLittleForAnUltimate);
      }
    });
    // The warm-up, whose figures are dropped.
    mDriver.Run("bench 700");
    const Reply steady = mDriver.Run("bench 700");
    Figures::Print("update_ms", std::stod(steady["update_ms"].Find("p50")->text));
    for (const char* figure : {"draw_calls", "allocations"})
      Figures::Print(figure, std::stod(steady[figure].text));
    mDriver.Run("bot off");
    // Without this, later calls of `Run` and `Measure` would collect no frames.
    mDriver.beforeFrame.Subscribe(this, &Tour::FinishFrame);
  }

  void CastEveryUltimate(int arena) {
    Spread worst;
    int heaviest = 0;
    for (const int id : ConfigDataManager::availableFighters) {
      Run(fmt::format("fight STORY {} 16 {}; set p1 ki 100", id, arena * kStagesPerArena + 1));
      const BaseCharacter& player = *BattleManager::I()->PlayerInfo.CurrentCharacter();
      player.Opponent()->ChangeState(player.Opponent()->nullState);
      // Times the cast alone, without loading the fight. It ends when the player leaves the
      // ultimate state, or after 10 seconds.
      const Spread cast = Measure([&] {
        mDriver.Run("press ULTIMATE");
        mDriver.RunUntil([&player] { return player.stateID() != StateID::UltimateSkillStateID; }, 10);
      });
      // The 99th percentile and its fighter change together. The longest frame is tracked
      // separately and may come from another fighter.
      if (cast.p99 > worst.p99) std::tie(worst.p99, heaviest) = std::pair(cast.p99, id);
      worst.max = std::max(worst.max, cast.max);
    }
    Figures::Print("ultimate", heaviest);
    Figures::Print("ultimate_p99_ms", worst.p99);
    Figures::Print("cast_hitch_ms", worst.max);
  }

 private:
  static constexpr float kTooLittleForAnUltimate = 30;

  void FinishFrame() {
    mDriver.Offscreen().Draw();
    mDriver.Offscreen().Finish();
    // Taken before the wait, so that a frame's time covers only work. The lap after the wait then
    // restarts the watch, which keeps the sleep out of the next frame.
    mFrames.push_back(mWatch.LapMilliseconds());
    if (!mPacer) return;
    mPacer->WaitForFrame(Time::TargetFrameRate());
    mSlept += mWatch.LapMilliseconds();
  }

  Spread Measure(const std::function<void()>& play) {
    mFrames.clear();
    // Discards the time since the last lap, which would otherwise be added to the first frame.
    mWatch.LapMilliseconds();
    play();
    return Spread::Of(mFrames);
  }

  Spread Run(const std::string& script) {
    // All commands of a script share one spread, however many frames each takes.
    return Measure([&] {
      std::istringstream commands(script);
      for (std::string command; std::getline(commands, command, ';');) {
        if (const Reply reply = mDriver.Run(command); !reply.Ok())
          throw CommandError("{}: {}", command, reply.ToJson());
      }
    });
  }

  Driver mDriver;
  std::optional<FramePacer> mPacer;
  Stopwatch mWatch;
  std::vector<double> mFrames;
  double mSlept = 0;
};

}  // namespace

void TourTheGame() {
  VeteranFolder folder;
  folder.options.session.device.mixSound = true;
  Tour tour(folder.options);
  tour.LaunchAndIdle();
  tour.VisitScreens();
  const int arena = tour.VisitArenas();
  tour.FightSteadily(arena);
  tour.CastEveryUltimate(arena);
  Figures::PrintPeakMemory();
}

}  // namespace zen
