/*
 * Turns the program's arguments into values that the caller owns, on top of CLI11. The constructor
 * registers the shared options, callers add their own, and Parse then writes through the
 * references that were handed over, so those variables must outlive it. Parse reports a stop as an
 * exit status instead of letting the parser's exception out.
 */
#include "app/CommandLine.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "app/Session.h"

namespace zen {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

// Takes 1280x720 but not 1280x720p: the height must end the text, which is what eof checks. A size
// out of range, such as 32x720, is still written to `size` before this returns false.
bool ReadSize(const std::string& text, Vec2& size) {
  std::istringstream stream(text);
  int width = 0;
  int height = 0;
  char cross = 0;
  if (!(stream >> width >> cross >> height) || cross != 'x' || !stream.eof()) return false;
  size = Vec2(width, height);
  return std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, SessionOptions& options)
    : mParser(std::make_unique<CLI::App>(description, program)) {
  mParser->failure_message(CLI::FailureMessage::help);
  mParser->set_version_flag("--version", program + " " + AppVersion());
  // An empty text gives false, which CLI11 reports as a bad value.
  Add("--assets", "DIR", "The game's files, if not those beside the program",
      [&options](const std::string& text) { return !(options.assets = text).empty(); });
  Add("--data-dir", "DIR", "Where the save file and the log are kept",
      [&options](const std::string& text) { return !(options.device.dataFolder = text).empty(); });
  Add("--settings", "FILE", "Settings to read over the shipped ones",
      [&options](const std::string& text) { return !(options.settingsFile = text).empty(); });
  const std::string sides = fmt::format("each side from {} to {} pixels", kSmallestSide, kLargestSide);
  Add("--size", "WxH", fmt::format("The size of the picture, such as 1280x720, with {}", sides),
      [&options, sides](const std::string& text) {
        if (!ReadSize(text, options.screenSize))
          throw CLI::ValidationError("--size", fmt::format("{} should be WxH, with {}", text, sides));
        return true;
      });
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
  mParser->add_flag(name, value, help);
}

void CommandLine::Add(const std::string& name, std::uint64_t& value, const std::string& help) {
  mParser->add_option(name, value, help)->type_name("N");
}

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& help,
                      std::function<bool(const std::string&)> read) {
  const auto readLast = [read = std::move(read)](const CLI::results_t& texts) { return read(texts.back()); };
  mParser->add_option(name, readLast, help)->type_name(form);
}

void CommandLine::SetFooter(const std::string& text) { mParser->footer(text); }

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    mParser->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& stop) {
    // --help and --version arrive as exceptions too, with code 0. CLI11's other codes, such as 105
    // for a failed validation, all become 2.
    return mParser->exit(stop) == 0 ? 0 : kUsageError;
  }
}

}  // namespace zen
