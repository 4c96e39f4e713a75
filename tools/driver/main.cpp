/*
 * Plays the game from a script on standard input and prints one JSON answer for each command. The
 * command line fills the options first; the driver is then built from them and fed line by line
 * until the input ends or the launch fails. The exit status sums up the answers, so a caller can
 * test a run without reading them.
 */
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "driver/Driver.h"

namespace zen {
namespace {

// get_time checks each field's range but not the day against its month, so 2027-02-30T10:00:00Z
// parses and date.ok() turns it down. By then `time` has been written, so use it only on true.
bool ReadTime(const std::string& text, WallClock::TimePoint& time) {
  namespace chrono = std::chrono;
  std::tm parts{};
  std::istringstream stream(text);
  if (!(stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S")) || stream.get() != 'Z') return false;
  // std::tm counts years from 1900 and months from 0: January 2027 is held as 127 and 0.
  const auto date = chrono::year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  time = chrono::sys_days(date) + chrono::hours(parts.tm_hour) + chrono::minutes(parts.tm_min) +
         chrono::seconds(parts.tm_sec);
  return date.ok();
}

std::string CommandList() {
  std::string list = "Commands, one a line on standard input:";
  for (const auto& [name, command] : Command::All()) list += fmt::format("\n  {} {}", name, command.usage);
  return list;
}

/// Blank lines and those that begin with # get no answer. True if every command succeeded. A game that can't
/// start ends the script at once, with one more answer that says why.
bool RunScript(const DriverOptions& options) {
  Driver driver(options);
  const std::string& launchFailure = driver.GetWorld().LaunchFailure();
  bool allOk = true;
  bool told = false;
  for (std::string line; launchFailure.empty() && std::getline(std::cin, line);) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    const Reply reply = driver.Run(line);
    std::cout << reply.ToJson() << std::endl;
    // One failure sticks, but the later lines are still played.
    allOk &= reply.Ok();
    // If the launch failed during this command, an answer has already gone out, and the extra one
    // below is left out.
    told = !launchFailure.empty();
  }
  if (launchFailure.empty()) return allOk;
  if (!told) std::cout << Reply::Failure("the game can't start: " + launchFailure).ToJson() << std::endl;
  return false;
}

}  // namespace
}  // namespace zen

int main(int argc, char** argv) {
  using namespace zen;
  DriverOptions options;
  CommandLine commandLine("zentrova-drive", "Plays Zentrova from a script, with no display.",
                          options.session);
  commandLine.Add("--seed", options.session.seed, "Decides all that is random");
  commandLine.Add("--now", "TIME", "The wall clock at the start, such as 2027-01-04T10:00:00Z",
                  [&options](const std::string& text) { return ReadTime(text, options.now); });
  commandLine.Add("--device-id", "TEXT", "The device's identifier", [&options](const std::string& text) {
    return !(options.session.device.deviceId = text).empty();
  });
  commandLine.AddFlag("--sound", options.session.device.mixSound,
                      "Read and play sounds as with a sound card, mixing into memory for `listen`");
  commandLine.SetFooter(CommandList());
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

  // Set only once RunScript returns, so a start cut short by an exception counts as a failure.
  bool allOk = false;
  Log::Guard("Starting Zentrova", [&] { allOk = RunScript(options); });
  return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
