// zentrova-fuzz: damages the game's files one at a time and plays a tour of the game on each copy.
//
// For each file under the assets folder and each way of damaging it (Damage.h: deleted, emptied, halved, a
// value of the wrong type, a missing or doubled key, a huge or negative number, a reference to nothing,
// broken syntax), it makes a private copy of the assets with that one file damaged, and plays the legs of
// the tour (Tour.h) on it with the driver, each leg a process with a data folder of its own. A run is
//   crash           a signal, an exit status above 1, or a sanitizer's report
//   hang            no answer for --patience seconds
//   launch failure  never to the menus; "told" if the terminal (where the launch notice's text goes too)
//                   named the damaged file, with exit 1
//   stuck           a command of the tour failed (a screen that didn't open, a button that isn't there), and
//                   the game said nothing of it, or left the player no way on: the leg is played again up to
//                   there, then at random, which fails once nothing can be pressed or no press changes the
//                   screens; or the random play with which every leg ends found no way on, as when no
//                   screen is open, and 40 s more of it found none either
//   half built      a behaviour failed in Awake, OnEnable, Start or Init and went on regardless: its screen
//                   was still listed open when a command failed, or it failed again later in a hook that
//                   only a running behaviour gets (an update, a routine, a press). A screen that is closed
//                   and a behaviour that is switched off after such a failure are judged by their error
//   unnamed error   an error line that names no file
//   refused         a command of the tour failed, but an error named what the game left out and the player
//                   could go on, as when a screen that can't be built isn't opened or a fight is given up
//   fine            none of these
// and the worst leg counts. The table of counts and every run that isn't fine, the worst first, go to the
// terminal and to --report; the exit status is 1 if any is worse than refused.
//
// The undamaged assets are played first and must be fine; that also tells which files each leg opens. A
// damage that leaves the file in place can only change the legs that open it, so only those are played
// (--all plays every leg); a deleted file is played on every leg, since the game also asks whether files
// exist. The same --seed damages the same way, so each run reproduces with one command, such as
//   zentrova-fuzz --only UI/Popup/WinPopup.yaml --damage emptied --keep DIR
// which keeps the copy, the scripts, the answers and the logs in DIR, and the veteran's save as a leg starts.
// --sample plays only some of the runs, picked by the seed. --damage part is the part-by-part sweep
// (PartSweep.h), left out of a whole run since it has a run for each line that sets a part; --part N with
// --only plays one of them. --damage line is the line-by-line sweep (LineSweep.h), left out too: a run for
// each line of every YAML file that says something, since the game reads each as a template or as content
// (screens, skills, arenas, scenes, rigs, fighters, effects, tables, sounds, skins, skeletons, settings);
// --line N with --only plays the one that deletes line N.
// For crash sites, give the driver of a sanitizer build with --driver.

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <numeric>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/Session.h"
#include "driver/VeteranFolder.h"
#include "engine/core/Random.h"
#include "fuzz/Damage.h"
#include "fuzz/LineSweep.h"
#include "fuzz/PartSweep.h"
#include "fuzz/Probe.h"
#include "fuzz/Tour.h"
#include "fuzz/Verdict.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr std::size_t kProgressEvery = 25;
/// Runs between the reports written while it plays, so that a long run can be read before it ends.
constexpr std::size_t kReportEvery = 200;
constexpr std::size_t kVerdicts = static_cast<std::size_t>(Verdict::Fine) + 1;
/// Random play after a stuck command: longer than the driver's monkey lets the game go without a button.
constexpr int kWayOnSeconds = 40;

struct Settings {
  fs::path driver;
  fs::path assets;
  int jobs = 6;
  std::uint64_t seed = 1;
  std::string only;
  std::string damage;
  /// Of the part-by-part sweep's runs on the --only file, the one with this number.
  std::size_t part = 0;
  /// Of the line-by-line sweep's runs on the --only file, the one that deletes this line.
  std::size_t line = 0;
  /// Plays only this many of the runs, picked by the seed; 0 plays them all.
  std::size_t sample = 0;
  double patience = 20;
  fs::path report = "fuzz-report.md";
  fs::path keep;
  bool allLegs = false;
};

/// One file damaged one way, and what the tour made of it.
struct Run {
  std::string file;
  Damage damage = Damage::Deleted;
  Harm harm;
  /// Its number in the file, for the part-by-part sweep, or the line it deletes, for the line-by-line one.
  std::size_t part = 0;
  std::vector<std::size_t> legs;
  Finding finding;
};

std::string ReadAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

/// Table cells hold no bars or line breaks.
std::string Cell(std::string text) {
  for (char& c : text) c = c == '|' ? '/' : c == '\n' ? ' ' : c;
  return text;
}

class Fuzzer {
 public:
  explicit Fuzzer(Settings settings)
      : mSettings(std::move(settings)),
        mProbe({.driver = mSettings.driver, .patience = mSettings.patience}),
        mJudge(mSettings.assets),
        mWork(mSettings.keep.empty() ? MakeTemporaryFolder() : mSettings.keep) {
    fs::create_directories(mWork);
    // The veteran's save as each leg starts with it, to play a leg again by hand.
    if (!mSettings.keep.empty()) {
      fs::remove_all(mWork / "veteran");
      fs::copy(mVeteran.options.session.device.dataFolder, mWork / "veteran", fs::copy_options::recursive);
    }
  }
  Fuzzer(const Fuzzer&) = delete;
  Fuzzer& operator=(const Fuzzer&) = delete;
  ~Fuzzer() {
    std::error_code ignored;
    if (mSettings.keep.empty()) fs::remove_all(mWork, ignored);
  }

  /// False, with the reason printed, if a leg isn't fine on the undamaged assets.
  bool PlayUndamaged() {
    const fs::path copy = mWork / "undamaged";
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(mSettings.assets, copy / "assets", fs::copy_options::recursive);
    bool fine = true;
    for (const Leg& leg : Tour()) {
      const Outcome outcome = Play(leg, copy, /*watchReads=*/true);
      const Finding finding = mJudge(outcome, leg, "");
      mOpened.push_back(outcome.opened);
      if (finding.verdict == Verdict::Fine) continue;
      fmt::print(stderr, "The undamaged assets aren't fine in leg {}: {}, {}\n", leg.name,
                 NameOf(finding.verdict), finding.detail);
      fine = false;
    }
    if (mSettings.keep.empty()) fs::remove_all(copy);
    return fine;
  }

  void Plan() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(mSettings.assets)) {
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), mSettings.assets).string());
    }
    std::ranges::sort(files);
    for (const std::string& file : files) {
      if (!mSettings.only.empty() && file != mSettings.only) continue;
      // Art has no lines to delete.
      if (mSettings.damage == NameOf(Damage::Line) && !file.ends_with(".yaml")) continue;
      ++mFiles;
      const std::string text = ReadAll(mSettings.assets / file);
      if (mSettings.damage == NameOf(Damage::Part)) {
        if (!mSweep) mSweep.emplace(mSettings.assets);
        std::vector<Harm> harms = mSweep->Harms(file, text);
        for (std::size_t part = 1; part <= harms.size(); ++part) {
          if (mSettings.part == 0 || mSettings.part == part)
            Add({.file = file, .damage = Damage::Part, .harm = std::move(harms[part - 1]), .part = part});
        }
        continue;
      }
      if (mSettings.damage == NameOf(Damage::Line)) {
        for (LineHarm& harm : LineHarms(text)) {
          if (mSettings.line == 0 || mSettings.line == harm.line)
            Add({.file = file, .damage = Damage::Line, .harm = std::move(harm.harm), .part = harm.line});
        }
        continue;
      }
      for (const Damage damage : kDamages) {
        if (!mSettings.damage.empty() && NameOf(damage) != mSettings.damage) continue;
        Add({.file = file, .damage = damage, .harm = Inflict(damage, file, text, mSettings.seed)});
      }
    }
    mPlanned = mRuns.size();
    if (mSettings.sample == 0 || mSettings.sample >= mRuns.size()) return;
    // A shuffle's first runs, played in the order of the whole run.
    std::vector<std::size_t> order(mRuns.size());
    std::iota(order.begin(), order.end(), 0);
    RandomStream dice(mSettings.seed);
    for (std::size_t i = order.size() - 1; i > 0; --i)
      std::swap(order[i], order[dice.Range(0, static_cast<int>(i) + 1)]);
    order.resize(mSettings.sample);
    std::ranges::sort(order);
    std::vector<Run> sample;
    for (const std::size_t run : order) sample.push_back(std::move(mRuns[run]));
    mRuns = std::move(sample);
  }

  void PlayAll() {
    std::vector<std::thread> workers;
    for (int job = 0; job < std::max(1, mSettings.jobs); ++job) {
      workers.emplace_back([this, job] {
        for (std::size_t next; (next = mNext++) < mRuns.size();) Play(mRuns[next], job);
      });
    }
    for (std::thread& worker : workers) worker.join();
    if (mRuns.size() >= kProgressEvery) fmt::print(stderr, "\n");
  }

  /// Prints the table, and writes it with the list. Returns the number of runs worse than refused.
  int Report() {
    const std::scoped_lock lock(mFinishing);
    const std::string text = Table(/*sofar=*/false);
    fmt::print("{}", text);
    std::string list = Write(text);
    if (mRuns.size() == 1 && mFaults.size() == 1) fmt::print("{}", list);
    fmt::print("The report is in {}\n", mSettings.report.string());
    return static_cast<int>(std::ranges::count_if(
        mFaults, [](const Run* run) { return run->finding.verdict < Verdict::Refused; }));
  }

 private:
  void Add(Run run) {
    if (!run.harm.possible) {
      ++mImpossible;
      return;
    }
    for (std::size_t leg = 0; leg < Tour().size(); ++leg) {
      if (mSettings.allLegs || run.harm.deleted || mOpened[leg].contains(run.file)) run.legs.push_back(leg);
    }
    if (run.legs.empty()) {
      ++mUnread;
      return;
    }
    mRuns.push_back(std::move(run));
  }

  /// The counts of the runs finished so far.
  std::string Table(bool sofar) const {
    std::array<int, kVerdicts> counts{};
    std::array<int, kVerdicts> told{};
    for (const Run* run : mFinished) {
      ++counts.at(static_cast<std::size_t>(run->finding.verdict));
      told.at(static_cast<std::size_t>(run->finding.verdict)) += run->finding.told ? 1 : 0;
    }
    std::string text = fmt::format(
        "Seed {}, {} legs, {} files: {} runs{}{}, {} damages that don't apply to their file, {} on files "
        "that "
        "no leg opens. {:.0f} s with {} jobs.\n\n| class | runs |\n|---|---|\n",
        mSettings.seed, Tour().size(), mFiles, mRuns.size(),
        mRuns.size() < mPlanned ? fmt::format(", a sample of {}", mPlanned) : "",
        sofar ? fmt::format(" ({} played so far)", mFinished.size()) : "", mImpossible, mUnread, Elapsed(),
        mSettings.jobs);
    for (std::size_t verdict = 0; verdict < counts.size(); ++verdict) {
      const auto which = static_cast<Verdict>(verdict);
      text += fmt::format("| {} | {}{} |\n", NameOf(which), counts.at(verdict),
                          which == Verdict::Launch ? fmt::format(" (told: {})", told.at(verdict)) : "");
    }
    return text;
  }

  /// Writes the report file with the runs that aren't fine, the worst first, and returns their list.
  std::string Write(const std::string& table) {
    std::ranges::stable_sort(mFaults, {}, [](const Run* run) { return run->finding.verdict; });
    std::string list =
        "\n| file | damage | class | leg | what happened | where it was damaged | reproduce |\n"
        "|---|---|---|---|---|---|---|\n";
    for (const Run* run : mFaults) {
      list += fmt::format(
          "| {} | {} | {}{} | {} | {} | {} | `zentrova-fuzz --seed {} --only {} --damage {}{}` |\n",
          run->file, NameOf(run->damage), NameOf(run->finding.verdict), run->finding.told ? ", told" : "",
          run->finding.leg, Cell(run->finding.detail), Cell(run->harm.where), mSettings.seed, run->file,
          NameOf(run->damage),
          run->part == 0 ? ""
                         : fmt::format(" --{} {}", run->damage == Damage::Line ? "line" : "part", run->part));
    }
    std::ofstream(mSettings.report) << "# Damaged content\n\n" << table << list;
    return list;
  }

  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
  }

  Outcome Play(const Leg& leg, const fs::path& copy, bool watchReads) const {
    const fs::path data = copy / ("data-" + leg.name);
    fs::remove_all(data);
    if (leg.veteran) {
      fs::copy(mVeteran.options.session.device.dataFolder, data, fs::copy_options::recursive);
    } else {
      fs::create_directories(data);
    }
    return mProbe.Run(copy / "assets", data, leg.veteran ? mVeteran.options.session.device.deviceId : "fuzz",
                      leg.script, copy / ("leg-" + leg.name), watchReads);
  }

  /// Plays a stuck leg again up to where it stuck, then at random, to tell whether the player could go on.
  Finding Recheck(Finding stuck, const Leg& leg, const fs::path& copy, const std::string& file) const {
    Leg check = leg;
    check.script = FirstCommands(leg.script, stuck.commands) + fmt::format("monkey {}\n", kWayOnSeconds);
    return mJudge.Recheck(std::move(stuck), Play(check, copy, false), check, file);
  }

  void Play(Run& run, int job) {
    const fs::path copy = mSettings.keep.empty()
                              ? mWork / fmt::format("job-{}", job)
                              : mWork / fmt::format("{}-{}{}", run.file, NameOf(run.damage),
                                                    run.part == 0 ? "" : fmt::format("-{}", run.part));
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy(mSettings.assets, copy / "assets", fs::copy_options::recursive);
    const fs::path damaged = copy / "assets" / run.file;
    if (run.harm.deleted) {
      fs::remove(damaged);
    } else {
      std::ofstream(damaged, std::ios::binary | std::ios::trunc) << run.harm.text;
    }
    for (const std::size_t leg : run.legs) {
      Finding finding = mJudge(Play(Tour()[leg], copy, false), Tour()[leg], run.file);
      if (finding.verdict == Verdict::Stuck)
        finding = Recheck(std::move(finding), Tour()[leg], copy, run.file);
      if (finding.verdict < run.finding.verdict || run.finding.leg.empty()) run.finding = finding;
      if (finding.verdict <= Verdict::Hang) break;
    }
    if (mSettings.keep.empty()) fs::remove_all(copy);
    const std::scoped_lock lock(mFinishing);
    mFinished.push_back(&run);
    if (run.finding.verdict != Verdict::Fine) mFaults.push_back(&run);
    if (mFinished.size() % kProgressEvery == 0) {
      fmt::print(stderr, "\r{} of {} runs, {} not fine", mFinished.size(), mRuns.size(), mFaults.size());
      if (mFinished.size() % kReportEvery == 0) Write(Table(/*sofar=*/true));
    }
  }

  Settings mSettings;
  Probe mProbe;
  Judge mJudge;
  fs::path mWork;
  VeteranFolder mVeteran;
  /// For each leg, the files that it opened on the undamaged assets.
  std::vector<std::set<std::string>> mOpened;
  std::optional<PartSweep> mSweep;
  std::vector<Run> mRuns;
  std::size_t mPlanned = 0;
  int mFiles = 0;
  int mImpossible = 0;
  int mUnread = 0;
  std::atomic<std::size_t> mNext = 0;
  std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
  std::mutex mFinishing;
  std::vector<const Run*> mFinished;
  std::vector<const Run*> mFaults;
};

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  using namespace zen;
  Settings settings;
  CLI::App parser("Damages each of the game's files in turn and plays a tour of the game on each copy.",
                  "zentrova-fuzz");
  parser.add_option("--driver", settings.driver, "The driver to play with; by default the one beside this");
  parser.add_option("--assets", settings.assets, "The files to damage; by default those the game would read");
  parser.add_option("--jobs", settings.jobs, "Runs at a time")->capture_default_str();
  parser.add_option("--seed", settings.seed, "Decides each damage")->capture_default_str();
  parser.add_option("--only", settings.only, "One file, relative to the assets folder");
  parser.add_option("--damage", settings.damage, "One way of damaging")->check(CLI::IsMember([] {
    std::vector<std::string> names;
    for (const Damage damage : kDamages) names.emplace_back(NameOf(damage));
    names.emplace_back(NameOf(Damage::Part));
    names.emplace_back(NameOf(Damage::Line));
    return names;
  }()));
  parser.add_option("--part", settings.part, "With --damage part and --only, the run with this number");
  parser.add_option("--line", settings.line, "With --damage line and --only, the run that deletes this line");
  parser.add_option("--sample", settings.sample, "Plays only this many of the runs, picked by the seed");
  parser.add_option("--patience", settings.patience, "Seconds without an answer that make a hang")
      ->capture_default_str();
  parser.add_option("--report", settings.report, "Where the table and the list go")->capture_default_str();
  parser.add_option("--keep", settings.keep, "Plays in this folder and keeps each run's copy and logs");
  parser.add_flag("--all", settings.allLegs, "Plays every leg for every damage");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& stop) {
    return parser.exit(stop) == 0 ? 0 : kUsageError;
  }

  try {
    if (settings.driver.empty())
      settings.driver = fs::read_symlink("/proc/self/exe").parent_path() / "zentrova-drive";
    settings.assets = ChooseAssets(settings.assets);
    Fuzzer fuzzer(settings);
    if (!fuzzer.PlayUndamaged()) return EXIT_FAILURE;
    fuzzer.Plan();
    fuzzer.PlayAll();
    return fuzzer.Report() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "zentrova-fuzz: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
