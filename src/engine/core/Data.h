#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zen {

/// A parsed YAML or JSON value that remembers where it was written.
struct Data {
  /// Every YAML scalar is `Text`: the field that reads it decides what it means.
  enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Map };

  Kind kind = Kind::Null;
  int line = 0;
  std::string key;          // within the parent map
  std::string text;         // of a scalar
  std::vector<Data> items;  // of a list or a map, in the order written
  std::shared_ptr<const std::string> file;

  static Data Of(Kind kind, std::string text = {});
  /// On failure these give nothing, and `error` names the source and the place.
  static std::optional<Data> ParseYaml(const std::string& source, std::string name, std::string& error);
  static std::optional<Data> ParseJson(std::string_view source, std::string name, std::string& error);
  std::string ToJson() const;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

  const Data* Find(std::string_view name) const;
  Data* Find(std::string_view name);
  /// Adds a member to a map, or replaces it where it stands.
  Data& Set(std::string name, Data value);
  /// Removes a member from a map and returns it.
  std::optional<Data> Take(std::string_view name);

  /// "UI/MainMenu.yaml:12"
  std::string Where() const;
};

}  // namespace zen
