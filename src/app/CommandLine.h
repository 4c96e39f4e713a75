#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zen {

struct SessionOptions;

/// The options that the game and its tools share, to which each adds its own.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description, SessionOptions& options);
  ~CommandLine();

  void AddFlag(const std::string& name, bool& value, const std::string& help);
  void Add(const std::string& name, std::uint64_t& value, const std::string& help);
  /// `read` says whether it understood the text; `form` shows what that should look like.
  void Add(const std::string& name, const std::string& form, const std::string& help,
           std::function<bool(const std::string&)> read);
  void SetFooter(const std::string& text);

  /// Gives an exit status if the program should stop: after --help, --version or a mistake.
  std::optional<int> Parse(int argc, const char* const* argv);

 private:
  std::unique_ptr<CLI::App> mParser;
};

}  // namespace zen
