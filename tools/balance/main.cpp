// Lets the driver's bot play many seeded fights, and prints how they went.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/CommandLine.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/ProfileRecord.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigFighter.h"
#include "driver/FightState.h"
#include "driver/Spread.h"
#include "driver/VeteranFolder.h"
#include "engine/core/Random.h"
#include "fight/BattleManager.h"

namespace zen {
namespace {

// In seconds. A fight that reaches this is logged as an error, and still tallied as it stands.
constexpr double kLongestFight = 300;
constexpr int kStagesPerPage = 6;
constexpr GameDifficult kDifficulties[] = {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD};

struct Tally {
  // In percent: 30 wins in 40 fights give 75. `seconds` gets one entry per fight and so serves as
  // the count, which must not be zero.
  double WinRate() const { return 100.0 * wins / static_cast<double>(seconds.size()); }

  int wins = 0;
  std::vector<double> seconds;
  /// The bot's share of health at the end, less the opponent's.
  std::vector<double> margins;
};

class Balance {
 public:
  Balance(const DriverOptions& options, int fights) : mDriver(options), mFights(fights) {
    // All sections share this one driver, so the bot switched on here plays every fight that
    // follows.
    mDriver.Run("until MainMenu");
    mDriver.Run("bot on");
  }

  void Difficulties() {
    fmt::print("VERSUS, random fighters   wins   seconds (p5, median, p95)\n");
    for (const GameDifficult difficulty : kDifficulties) {
      GameData::I()->SetDifficulty(GameMode::VERSUS, difficulty);
      Print(EnumName(difficulty),
            Play(5 * mFights, [] { return fmt::format("VERSUS {} -1", AnyFighter()); }));
    }
  }

  void Story() {
    fmt::print("STORY, random fighters    wins   seconds (p5, median, p95)\n");
    // Whole pages only: 20 stages would give 3 pages and leave the last 2 stages out.
    const auto pages = std::ssize(GlobalInfo::I()->GetConfigStoryMode().Data) / kStagesPerPage;
    for (int page = 0; page < pages; ++page) {
      int fight = 0;
      Print(fmt::format("page {}", page + 1), Play(3 * mFights, [&] {
              // The remainder binds tighter than the sum, so the fights cycle through the stages
              // of their page: page index 2 plays stages 12 to 17 and then 12 again. As the count
              // is 3 * `mFights`, 40 gives 120 fights, 20 on each stage.
              return fmt::format("STORY {} -1 {}", AnyFighter(),
                                 page * kStagesPerPage + fight++ % kStagesPerPage);
            }));
    }
  }

  void Roster() {
    fmt::print("MEDIUM, the bot's wins    as it  against it    HP  DMG\n");
    GameData::I()->SetDifficulty(GameMode::VERSUS, GameDifficult::MEDIUM);
    for (const int id : ConfigDataManager::availableFighters) {
      // The bot plays this fighter here, and a random one against it below. A strong fighter
      // therefore shows a high first rate and a low second one.
      const Tally as = Play(mFights, [id] { return fmt::format("VERSUS {} -1", id); });
      const Tally against = Play(mFights, [id] { return fmt::format("VERSUS {} {}", AnyFighter(), id); });
      const ConfigFighterRecord& fighter = *ConfigDataManager::configFighter->GetRecord(id);
      fmt::print("  {:2} {:<18} {:5.0f} % {:9.0f} % {:5} {:4}\n", id, fighter.name, as.WinRate(),
                 against.WinRate(), fighter.ConfigHp, fighter.ConfigDmg);
    }
  }

  /// Counts the prizes of the fights alone: gifts, missions and videos only shorten the wait.
  void Prices() {
    const ConfigFighterRecord& fighter = CheapestFighter();
    // What a default profile still has to earn. With a price of 1000 and 200 at the start, 800 are
    // lacking; at 150 a win that is 5.33, rounded up to 6 wins.
    const int lacking = fighter.unlock_price - ProfileRecord().SoftCurrency;
    fmt::print("VERSUS wins that buy a new profile {}, at {} ZENIE\n", fighter.name, fighter.unlock_price);
    const std::vector<RewardData>& prizes = GlobalInfo::I()->GetConfigGameMode(GameMode::VERSUS).Rewards;
    for (const GameDifficult difficulty : kDifficulties) {
      const RewardData& prize = prizes.at(IndexOf(difficulty));
      // Kept as a double, since a prize of another type counts as 0 and is divided by below. That
      // prints an infinite number of wins, where an integer division would be undefined.
      const double pays = prize._Type == RewardType::ZENIE ? prize.CurrentAmount() : 0;
      fmt::print("  {:<21} {:5.0f}\n", EnumName(difficulty), std::ceil(lacking / pays));
    }
  }

 private:
  static const ConfigFighterRecord& CheapestFighter() {
    // Skips the fighters that are free or sold in another currency. Of equal prices the first one
    // stays, as only a lower price replaces it.
    const ConfigFighterRecord* cheapest = nullptr;
    for (const int id : ConfigDataManager::availableFighters) {
      const ConfigFighterRecord* const fighter = ConfigDataManager::configFighter->GetRecord(id);
      if (fighter->price_type != CurrencyType::ZENIE || fighter->IsFree()) continue;
      if (!cheapest || fighter->unlock_price < cheapest->unlock_price) cheapest = fighter;
    }
    if (!cheapest) throw std::runtime_error("no fighter is sold for ZENIE");
    return *cheapest;
  }

  static int AnyFighter() {
    const std::vector<int>& ids = ConfigDataManager::availableFighters;
    // Relies on the range leaving out its upper bound, since the size is one past the last index.
    return ids[Random::Range(0, static_cast<int>(ids.size()))];
  }

  static void Print(std::string_view name, const Tally& tally) {
    const Spread seconds = Spread::Of(tally.seconds);
    // The margin is the median over the fights, turned from a share into a signed percentage: 0.25
    // prints as +25.
    fmt::print("  {:<21} {:5.0f} % {:5.0f} {:5.0f} {:5.0f}   health margin {:+.0f} %\n", name,
               tally.WinRate(), seconds.p5, seconds.p50, seconds.p95, 100 * Spread::Of(tally.margins).p50);
  }

  /// `match` gives the arguments of the driver's `fight`.
  Tally Play(int fights, const std::function<std::string()>& match) {
    // The share of health left, from 0 to 1: 30 of 120 gives 0.25. A final blow can push health
    // below zero, which counts as none.
    const auto health = [](const FightState::Fighter& fighter) {
      return std::max(fighter.hp, 0) / double(fighter.maxHp);
    };
    Tally tally;
    for (int i = 0; i < fights; ++i) {
      const std::string command = "fight " + match();
      // A refused command ends the whole measurement, since tallying the state left by an earlier
      // fight would distort the row.
      if (const Reply reply = mDriver.Run(command); !reply.Ok()) throw CommandError("{}", reply.ToJson());
      if (!mDriver.RunUntil([] { return BattleManager::I()->IsFightOver(); }, kLongestFight)) {
        Log::Error("\"{}\" is not over after {} s: {}", command, kLongestFight,
                   mDriver.Run("state").ToJson());
      }
      const FightState end = FightState::Current().value();
      // The bot is `p1`. A double knockout is no win, and neither is a fight cut off by the time
      // limit with the opponent still standing.
      tally.wins += end.p2.hp <= 0 && end.p1.hp > 0 ? 1 : 0;
      tally.seconds.push_back(BattleManager::I()->FightTime());
      tally.margins.push_back(health(end.p1) - health(end.p2));
    }
    return tally;
  }

  Driver mDriver;
  int mFights;
};

// Ties the name that `--only` accepts to the method it runs, so a new section needs just a row in
// the table below, besides the help text.
struct Section {
  std::string_view name;
  void (Balance::*print)();
};

constexpr Section kSections[] = {{"difficulties", &Balance::Difficulties},
                                 {"story", &Balance::Story},
                                 {"roster", &Balance::Roster},
                                 {"prices", &Balance::Prices}};

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  using namespace zen;
  VeteranFolder folder;
  std::uint64_t fights = 40;
  std::string only;
  CommandLine commandLine("zentrova-balance", "Measures the game's balance with the driver's bot.",
                          folder.options.session);
  commandLine.Add("--seed", folder.options.session.seed, "Decides all that is random");
  commandLine.Add("--fights", fights, "For each fighter on each side; the other rows get a multiple");
  commandLine.Add("--only", "SECTION", "One of difficulties, story, roster and prices",
                  [&only](const std::string& text) {
                    // Stores the text while searching for it. The result is true only if a section
                    // bears exactly that name.
                    return std::ranges::count(kSections, only = text, &Section::name) > 0;
                  });
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

  Log::Guard("Measuring the balance", [&] {
    Balance balance(folder.options, static_cast<int>(fights));
    for (const Section& section : kSections) {
      if (!only.empty() && only != section.name) continue;
      (balance.*section.print)();
      fmt::print("\n");
    }
  });
  // Goes by the logged errors, so that a fight which ran out of time fails the run even though
  // nothing was thrown.
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
