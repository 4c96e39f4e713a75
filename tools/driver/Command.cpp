/*
 * Turns a line of text into checked arguments, and keeps the table in which commands are looked up
 * by name. Arguments are taken from left to right, and one that is missing or malformed throws a
 * `CommandError`.
 */
#include "driver/Command.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace zen {
namespace {

std::map<std::string_view, Command>& Commands() {
  // Built on first use, since other files register their commands during static initialisation, in
  // no set order between files.
  static std::map<std::string_view, Command> commands;
  return commands;
}

template <class T>
T Parse(const std::string& word, std::string_view expected) {
  T value{};
  const char* const last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // The whole word must be a number, so "12px" fails. The cast also turns away infinities, NaN and
  // values too large for a float, such as 1e300.
  if (error != std::errc{} || end != last || !std::isfinite(static_cast<float>(value)))
    throw CommandError("'{}' is not {}", word, expected);
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word;) mWords.push_back(word);
}

std::string Arguments::Word() {
  if (Left() == 0) throw CommandError("a word is missing");
  return mWords[mNext++];
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
  std::string word = Word();
  if (std::ranges::find(choices, word) == choices.end())
    throw CommandError("'{}' is not one of {}", word, fmt::format("{}", fmt::join(choices, ", ")));
  return word;
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw CommandError("{} seconds is less than none", seconds);
  return seconds;
}

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

Vec2 Arguments::Point() {
  const double x = Number();
  return {x, Number()};
}

Reply Reply::Success() {
  Reply reply;
  reply.Add("ok", true);
  return reply;
}

Reply Reply::Failure(std::string error) {
  Reply reply;
  reply.Add("ok", false);
  // The presence of this member is what makes `Ok` false, so a successful reply must not add one
  // of that name.
  reply.Add("error", error);
  return reply;
}

const Data& Reply::operator[](std::string_view key) const {
  const Data* const member = mData.Find(key);
  if (!member) throw CommandError("there is no '{}' in {}", key, ToJson());
  return *member;
}

bool Command::Register(std::initializer_list<Command> commands) {
  // A name that is already taken keeps its first command.
  for (const Command& command : commands) Commands().emplace(command.name, command);
  return true;
}

const std::map<std::string_view, Command>& Command::All() { return Commands(); }

bool Command::Takes(std::size_t argumentCount) const {
  // Counts the words before the first bracket: "UI_ID [SECONDS]" takes 1 or 2 arguments. Without a
  // bracket the whole usage is required.
  const std::size_t required = Arguments(usage.substr(0, usage.find('['))).Left();
  return argumentCount >= required && argumentCount <= Arguments(usage).Left();
}

}  // namespace zen
