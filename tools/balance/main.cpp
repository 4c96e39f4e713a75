// Lets the driver's bot play many seeded fights, and prints how they went.

#include <cstdlib>

#include "app/CommandLine.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigFighter.h"
#include "driver/FightState.h"
#include "driver/Spread.h"
#include "driver/VeteranFolder.h"
#include "engine/core/Random.h"
#include "fight/BattleManager.h"

namespace zen {
namespace {

constexpr double kLongestFight = 300;
constexpr int kStagesPerPage = 6;

struct Tally {
  double WinRate() const { return 100.0 * wins / static_cast<double>(seconds.size()); }

  int wins = 0;
  std::vector<double> seconds;
  /// The bot's share of health at the end, less the opponent's.
  std::vector<double> margins;
};

class Balance {
 public:
  Balance(const DriverOptions& options, int fights) : mDriver(options), mFights(fights) {
    mDriver.Run("until MainMenu");
    mDriver.Run("bot on");
  }

  void Difficulties() {
    fmt::print("VERSUS, random fighters   wins   seconds (p5, median, p95)\n");
    for (const GameDifficult difficulty : {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD}) {
      GameData::I()->SetDifficulty(GameMode::VERSUS, difficulty);
      Print(EnumName(difficulty),
            Play(5 * mFights, [] { return fmt::format("VERSUS {} -1", AnyFighter()); }));
    }
  }

  void Story() {
    fmt::print("\nSTORY, random fighters    wins   seconds (p5, median, p95)\n");
    const auto pages = std::ssize(GlobalInfo::I()->GetConfigStoryMode().Data) / kStagesPerPage;
    for (int page = 0; page < pages; ++page) {
      int fight = 0;
      Print(fmt::format("page {}", page + 1), Play(3 * mFights, [&] {
              return fmt::format("STORY {} -1 {}", AnyFighter(),
                                 page * kStagesPerPage + fight++ % kStagesPerPage);
            }));
    }
  }

  void Roster() {
    fmt::print("\nMEDIUM, the bot's wins    as it  against it\n");
    GameData::I()->SetDifficulty(GameMode::VERSUS, GameDifficult::MEDIUM);
    for (const int id : ConfigDataManager::availableFighters) {
      const Tally as = Play(mFights, [id] { return fmt::format("VERSUS {} -1", id); });
      const Tally against = Play(mFights, [id] { return fmt::format("VERSUS {} {}", AnyFighter(), id); });
      fmt::print("  {:2} {:<18} {:5.0f} % {:5.0f} %\n", id,
                 ConfigDataManager::configFighter->GetRecord(id)->name, as.WinRate(), against.WinRate());
    }
  }

 private:
  static int AnyFighter() {
    const std::vector<int>& ids = ConfigDataManager::availableFighters;
    return ids[Random::Range(0, static_cast<int>(ids.size()))];
  }

  static void Print(std::string_view name, const Tally& tally) {
    const Spread seconds = Spread::Of(tally.seconds);
    fmt::print("  {:<21} {:5.0f} % {:5.0f} {:5.0f} {:5.0f}   health margin {:+.0f} %\n", name,
               tally.WinRate(), seconds.p5, seconds.p50, seconds.p95, 100 * Spread::Of(tally.margins).p50);
  }

  /// `match` gives the arguments of the driver's `fight`.
  Tally Play(int fights, const std::function<std::string()>& match) {
    const auto health = [](const FightState::Fighter& fighter) {
      return std::max(fighter.hp, 0) / double(fighter.maxHp);
    };
    Tally tally;
    for (int i = 0; i < fights; ++i) {
      if (const Reply reply = mDriver.Run("fight " + match()); !reply.Ok())
        throw CommandError("{}", reply.ToJson());
      mDriver.RunUntil([] { return BattleManager::I()->IsFightOver(); }, kLongestFight);
      const FightState end = FightState::Current().value();
      tally.wins += end.p2.hp <= 0 && end.p1.hp > 0 ? 1 : 0;
      tally.seconds.push_back(BattleManager::I()->FightTime());
      tally.margins.push_back(health(end.p1) - health(end.p2));
    }
    return tally;
  }

  Driver mDriver;
  int mFights;
};

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  using namespace zen;
  VeteranFolder folder;
  std::uint64_t fights = 40;
  CommandLine commandLine("zentrova-balance", "Measures the game's balance with the driver's bot.",
                          folder.options.session);
  commandLine.Add("--seed", folder.options.session.seed, "Decides all that is random");
  commandLine.Add("--fights", fights, "For each fighter on each side; the other rows get a multiple");
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

  Log::Guard("Measuring the balance", [&] {
    Balance balance(folder.options, static_cast<int>(fights));
    balance.Difficulties();
    balance.Story();
    balance.Roster();
  });
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
