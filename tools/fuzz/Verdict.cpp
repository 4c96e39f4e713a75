/*
 * Sorts what a driver process left behind, namely how it ended, its replies and its log, into one
 * finding. The judge tries the explanations from the worst down and settles on the first that
 * fits; for a stuck leg, a second run then decides whether it stays stuck, counts as refused, or
 * becomes something else. Replies are matched with commands by position, and the game's complaints
 * are the log lines that start with the error prefix. The resource names are gathered in the
 * constructor and only read afterwards.
 */
#include "fuzz/Verdict.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "fuzz/Probe.h"
#include "fuzz/Tour.h"

namespace zen {
namespace {

// In the order of Verdict, whose values are the indexes: Verdict::Stuck is 3 and so reads "stuck".
// A verdict added or moved there must be added or moved here too.
constexpr std::array<std::string_view, 8> kNames{"crash",      "hang",          "launch failure", "stuck",
                                                 "half built", "unnamed error", "refused",        "fine"};
constexpr std::string_view kErrorPrefix = "error: ";

// Blank lines and # lines are dropped and indents cut, so "# a", an empty line and "  wait 1" give
// the single command "wait 1". The index of a command must equal that of its reply, so this may
// drop only lines that get no reply.
std::vector<std::string> Commands(const std::string& script) {
  std::vector<std::string> commands;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start != std::string::npos && line[start] != '#') commands.push_back(line.substr(start));
  }
  return commands;
}

// Keeps the order of the log, so the front is the earliest error. The prefix must start the line;
// it is cut off.
std::vector<std::string> ErrorLines(const std::string& log) {
  std::vector<std::string> errors;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kErrorPrefix)) errors.push_back(line.substr(kErrorPrefix.size()));
  }
  return errors;
}

/// The error of a failed reply, such as {"ok":false,"error":"MainMenu didn't open"}.
std::optional<std::string> FailureOf(const std::string& reply) {
  constexpr std::string_view kError = R"("error":")";
  if (!reply.starts_with(R"({"ok":false)")) return std::nullopt;
  const std::size_t start = reply.find(kError);
  // A failure without a text is still a failure, so callers must test the optional and not whether
  // the string is empty.
  if (start == std::string::npos) return "";
  std::string error;
  for (std::size_t i = start + kError.size(); i < reply.size() && reply[i] != '"'; ++i) {
    // Steps over the backslash and takes the next character as it is, so an escaped quote inside
    // the message doesn't end it.
    if (reply[i] == '\\' && i + 1 < reply.size()) ++i;
    error += reply[i];
  }
  return error;
}

/// The screens that a failure says are open, as in "MainMenu didn't open within 30 s; open: A, B".
std::set<std::string, std::less<>> OpenScreens(const std::string& failure) {
  constexpr std::string_view kOpen = "; open: ";
  std::set<std::string, std::less<>> screens;
  const std::size_t start = failure.find(kOpen);
  if (start == std::string::npos) return screens;
  std::istringstream list(failure.substr(start + kOpen.size()));
  // Skipping white space drops the blank after each comma, so "A, B" gives "A" and "B". With
  // nothing after the marker the first read fails and the set stays empty.
  for (std::string screen; std::getline(list >> std::ws, screen, ',');) screens.insert(screen);
  return screens;
}

/// A behaviour that failed as it was made, as "PreBattleMenu on 'Canvas/UI/PreBattle' failed in OnEnable:
/// ...", and went on regardless: its screen was listed as open by a failed command, or it failed again in a
/// hook that only a running behaviour gets. A closed screen or a behaviour switched off fails once and is
/// gone; failing again as it is made is a new one, as in the next fight.
std::optional<std::string> HalfBuilt(const std::vector<std::string>& errors,
                                     const std::vector<std::string>& replies) {
  // The groups are the behaviour with its path, the path alone and the hook. The first serves as
  // the key below, so two behaviours of one class on different objects are kept apart.
  static const std::regex kFailure(R"(^(\S+ on '([^']*)') failed in ([^:]+): )");
  static const std::set<std::string, std::less<>> kMaking{"Awake", "OnEnable", "Start", "Init"};
  // These hooks also run while a behaviour is being closed, so failing in one doesn't show that it
  // went on running.
  static const std::set<std::string, std::less<>> kUnmaking{"OnDisable", "OnDestroy"};
  std::set<std::string, std::less<>> open;
  for (const std::string& reply : replies) {
    if (const std::optional<std::string> failure = FailureOf(reply)) {
      // Only the last part of a name is compared: "Popup/RewardPopup" becomes "RewardPopup", as
      // does the end of an object's path. For a name without a slash, rfind gives npos, and adding
      // 1 wraps it to 0, which keeps the whole name.
      for (const std::string& screen : OpenScreens(*failure))
        open.insert(screen.substr(screen.rfind('/') + 1));
    }
  }
  std::map<std::string, std::string, std::less<>> failed;
  for (const std::string& error : errors) {
    std::smatch match;
    if (!std::regex_search(error, match, kFailure)) continue;
    const std::string behaviour = match[1].str();
    const std::string path = match[2].str();
    const std::string hook = match[3].str();
    if (kMaking.contains(hook)) {
      const std::string name = path.substr(path.rfind('/') + 1);
      if (open.contains(name)) return fmt::format("{}; and {} stayed open", error, name);
      // Keeps the first error of a behaviour that fails repeatedly while being made. A later
      // failure in a running hook is reported together with it; one with no such earlier error is
      // passed over.
      failed.try_emplace(behaviour, error);
    } else if (const auto made = failed.find(behaviour); made != failed.end() && !kUnmaking.contains(hook)) {
      return fmt::format("{}; and then {}", made->second, error);
    }
  }
  return std::nullopt;
}

bool IsRandomPlay(std::string_view command) { return command.starts_with("monkey "); }

/// A first command that failed before any menu opened: the game never got past its launch.
bool IsBeforeTheMenus(const std::optional<std::string>& failure) {
  // A failure that lists no open screens counts as before the menus too.
  return failure && !OpenScreens(*failure).contains("MainMenu");
}

/// The first frame in the game's own code of a sanitizer's report, or its first line.
std::optional<std::string> SanitizerReport(const std::string& log) {
  // Only paths with a src or tools folder match, so frames in system libraries are passed over.
  // From "#3 0x4f in Load /b/src/app/Load.cpp:12:5" it takes "Load" and "src/app/Load.cpp:12".
  static const std::regex kFrame(R"(#\d+ 0x[0-9a-f]+ in (\S+) \S*/((src|tools)/[^\s:]+:\d+))");
  static const std::regex kRuntimeError(R"(\S*/((src|tools)/[^\s:]+:\d+):\d+: runtime error: ([^\n]*))");
  std::smatch match;
  if (std::regex_search(log, match, kRuntimeError))
    return fmt::format("{}: {}", match[1].str(), match[3].str());
  const std::size_t report = log.find("ERROR: AddressSanitizer");
  const std::size_t leaks = log.find("ERROR: LeakSanitizer");
  // A report that isn't found gives npos, the largest value, so the minimum is the earlier report
  // present, and npos only if there is neither.
  const std::size_t start = std::min(report, leaks);
  if (start == std::string::npos) return std::nullopt;
  const std::string rest = log.substr(start);
  const std::string what = rest.substr(0, rest.find('\n'));
  // Searches from the report's start on, so that nothing logged before it can pass for its frame.
  if (std::regex_search(rest, match, kFrame))
    return fmt::format("{} ({}), {}", match[2].str(), match[1].str(), what);
  return what;
}

}  // namespace

std::string FirstCommands(const std::string& script, std::size_t count) {
  std::string first;
  for (const std::string& command : Commands(script)) {
    // Tested before a command is added, so 0 gives an empty script and a count beyond the end
    // gives all of it.
    if (count-- == 0) break;
    first += command + "\n";
  }
  return first;
}

std::string_view NameOf(Verdict verdict) { return kNames.at(static_cast<std::size_t>(verdict)); }

Judge::Judge(const std::filesystem::path& assets) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file()) continue;
    std::filesystem::path relative = std::filesystem::relative(entry.path(), assets);
    // Stored without the last extension: "UI/Popup/WinPopup.yaml" becomes "UI/Popup/WinPopup". The
    // fuzzer passes the undamaged assets, so a file deleted from a copy can still be recognised by
    // name.
    mResources.insert(relative.replace_extension().string());
  }
}

bool Judge::NamesAFile(std::string_view line) const {
  static const std::regex kFile(R"([\w-]+(/[\w.-]+)*\.(yaml|svg)\b)");
  static const std::regex kResource(R"([\w-]+(/[\w-]+)+)");
  const std::string text(line);
  // A name with one of these extensions is enough, whether or not such a file exists. Without an
  // extension, a path such as Canvas/UI/PreBattle counts only if it is a known resource, since
  // objects in the game have paths of the same form.
  if (std::regex_search(text, kFile)) return true;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kResource);
       match != std::sregex_iterator(); ++match) {
    if (mResources.contains(match->str())) return true;
  }
  return false;
}

Finding Judge::operator()(const Outcome& outcome, const Leg& leg, const std::string& damaged) const {
  const std::vector<std::string> commands = Commands(leg.script);
  const std::size_t answered = outcome.replies.size();
  // The first command without a reply: after 3 replies it is commands[3], the fourth.
  const std::string during = answered < commands.size() ? fmt::format("`{}`", commands[answered]) : "the end";
  const std::vector<std::string> errors = ErrorLines(outcome.log);
  const std::string firstError = errors.empty() ? "no error logged" : errors.front();
  Finding finding{.leg = leg.name};

  // Comes first because a report says more than the signal or exit status that goes with it, and
  // counts however the process ended.
  if (const std::optional<std::string> report = SanitizerReport(outcome.log)) {
    finding = {Verdict::Crash, leg.name, fmt::format("{}, during {}", *report, during)};
  } else if (outcome.end == Outcome::End::Signalled) {
    finding = {Verdict::Crash, leg.name,
               fmt::format("signal {} ({}) during {}", outcome.status, strsignal(outcome.status), during)};
  } else if (outcome.end == Outcome::End::Silent) {
    finding = {Verdict::Hang, leg.name, fmt::format("no answer to {}; {}", during, firstError)};
  } else if (outcome.status > 1) {
    finding = {Verdict::Crash, leg.name, fmt::format("exit {} during {}", outcome.status, during)};
  } else if (answered == 0 || IsBeforeTheMenus(FailureOf(outcome.replies.front()))) {
    // The failure can be dereferenced here: with at least one reply, this branch is entered only
    // if the first one failed.
    const std::string why = answered == 0 ? firstError : *FailureOf(outcome.replies.front());
    // The launch notice reaches the terminal as an error line, so the terminal tells all the window did.
    const bool named = !damaged.empty() && std::ranges::any_of(errors, [&damaged](const std::string& error) {
      return error.find(damaged) != std::string::npos;
    });
    finding = {Verdict::Launch, leg.name, why, named && outcome.status == 1};
  } else {
    for (std::size_t i = 0; i < answered; ++i) {
      // The first failure decides, since later ones may merely follow from it. Its count is i + 1,
      // so that playing the leg again includes the failed command: a failure at index 2 gives 3.
      if (const std::optional<std::string> failure = FailureOf(outcome.replies[i])) {
        const std::string command = i < commands.size() ? commands[i] : "?";
        const bool noScreen = failure->ends_with("; open: ");
        return {Verdict::Stuck,
                leg.name,
                fmt::format("`{}`: {}{}; {}", command, *failure, noScreen ? "no screen" : "", firstError),
                false,
                i + 1,
                IsRandomPlay(command)};
      }
    }
    // Reached only if no command failed. Errors that all name a file then leave the finding as
    // fine.
    if (std::optional<std::string> half = HalfBuilt(errors, outcome.replies))
      return {Verdict::HalfBuilt, leg.name, std::move(*half)};
    for (const std::string& error : errors) {
      if (!NamesAFile(error)) return {Verdict::Unnamed, leg.name, error};
    }
  }
  return finding;
}

Finding Judge::Recheck(Finding stuck, const Outcome& check, const Leg& leg,
                       const std::string& damaged) const {
  const Finding again = (*this)(check, leg, damaged);
  // Only a worse class replaces the finding at once. Another stuck is expected, since the command
  // that failed is played again, so the last reply, that of the random play, decides below. With
  // no reply at all the verdict would be a launch failure or worse, so there is a last one to
  // read.
  if (again.verdict < Verdict::Stuck) return again;
  const std::optional<std::string> failure =
      check.replies.size() < Commands(leg.script).size() ? "no answer" : FailureOf(check.replies.back());
  // No way on is worse than an error that names nothing.
  if (failure) {
    stuck.detail += fmt::format("; and then no way on: {}", *failure);
    return stuck;
  }
  const std::vector<std::string> errors = ErrorLines(check.log);
  if (std::optional<std::string> half = HalfBuilt(errors, check.replies))
    return {Verdict::HalfBuilt, leg.name, std::move(*half)};
  if (const auto unnamed =
          std::ranges::find_if(errors, [this](const auto& error) { return !NamesAFile(error); });
      unnamed != errors.end())
    return {Verdict::Unnamed, leg.name, *unnamed};
  // The random play was all that had failed, and the longer one found a way on, so nothing is left
  // to report and the finding is fine.
  if (stuck.atTheEnd) return {.leg = leg.name};
  if (errors.empty()) {
    stuck.detail += "; and the game said nothing of it";
  } else {
    // By now every error names a file and the player could go on, which is what sets refused apart
    // from stuck.
    stuck.verdict = Verdict::Refused;
  }
  return stuck;
}

}  // namespace zen
