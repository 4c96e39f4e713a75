#pragma once

// A command is a function that throws `CommandError` when it fails. Each file registers its own:
//
//   void Pad(Driver& driver, Arguments& arguments, Reply& reply) { ... }
//   ZEN_COMMANDS({"pad", "X Y", Pad}, {"until", "UI_ID [SECONDS]", Until});
//
// The number of arguments is checked against the usage, in which optional ones stand in brackets.

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace zen {

class Driver;

class CommandError : public std::runtime_error {
 public:
  template <class... Args>
  explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words of a line, taken one by one. Those that aren't what is asked for throw.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  std::size_t Left() const { return mWords.size() - mNext; }
  std::string Word();
  std::string OneOf(std::initializer_list<std::string_view> choices);
  double Number();
  double NumberOr(double fallback) { return Left() > 0 ? Number() : fallback; }
  /// Not below zero.
  double Seconds();
  int Integer();
  Vec2 Point();

 private:
  std::vector<std::string> mWords;
  std::size_t mNext = 0;
};

/// What a command answers: a JSON object.
class Reply {
 public:
  static Reply Success();
  static Reply Failure(std::string error);

  /// Takes whatever a field can be, records and `Data` included.
  template <class T>
  void Add(std::string key, const T& value) {
    mData.Set(std::move(key), WriteValue(value));
  }

  bool Ok() const { return mData.Find("error") == nullptr; }
  /// Throws if there is no such member.
  const Data& operator[](std::string_view key) const;
  std::string ToJson() const { return mData.ToJson(); }

 private:
  Data mData;
};

struct Command {
  std::string_view name;
  std::string_view usage;
  void (*run)(Driver& driver, Arguments& arguments, Reply& reply);

  static bool Register(std::initializer_list<Command> commands);
  static const std::map<std::string_view, Command>& All();

  bool Takes(std::size_t argumentCount) const;
};

}  // namespace zen

#define ZEN_COMMANDS(...) \
  [[maybe_unused]] static const bool kCommandsRegistered = ::zen::Command::Register({__VA_ARGS__})
