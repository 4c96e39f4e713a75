/*
 * Turns fields into Data and back, with the Codec for each type chosen at compile time. Containers
 * hand their parts to ReadValue, WriteValue and RepointValue, so nested types need no code of
 * their own. Bad input is reported to the Reader and reading goes on with the next part, so one
 * pass can collect several problems. A number or enum that cannot be read keeps its value, while a
 * vector or map is cleared once the shape of its data is accepted.
 */
#pragma once

// How the common field types are written:
//
//   bool, numbers, string  as they are        Countdown   seconds
//   enum class             name or number     Color       "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   Vec2                   [x, y], or one number for both
//   Rect                   [left, bottom, right, top]
//   vector, array          [a, b, c]          optional    the value, or ~ for none
//   Maybe                  as the reference it holds
//   record                 {field: value}     map         {key: value}, or {_keys: [], _values: []} as saved
//
// Include Fields.h, which brings this file along.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"

namespace zen {

namespace detail {

std::optional<std::int64_t> ReadInteger(const Data& data, Reader& reader, std::int64_t min, std::int64_t max);
std::optional<double> ReadReal(const Data& data, Reader& reader, double limit);
std::optional<int> ReadEnum(const Data& data, Reader& reader, std::span<const std::string_view> names);

// `project` picks what to write of each item; the map codec uses it to list keys and values in the
// same order.
template <class Range, class Projection = std::identity>
Data WriteList(const Range& range, Projection project = {}) {
  Data list = Data::Of(Data::Kind::List);
  for (const auto& item : range) list.items.push_back(WriteValue(project(item)));
  return list;
}

}  // namespace detail

template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

/// A type whose codec is written in Codecs.cpp.
template <class T>
struct PlainCodec {
  static void Read(T& value, const Data& data, Reader& reader);
  static Data Write(const T& value);
};

template <class T>
requires std::same_as<T, bool> || std::same_as<T, std::string> || std::same_as<T, Vec2> ||
    std::same_as<T, Rect> || std::same_as<T, Color> || std::same_as<T, Countdown> || std::same_as<T, Data>
struct Codec<T> : PlainCodec<T> {
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct Codec<T> {
  static void Read(T& value, const Data& data, Reader& reader) {
    // For uint8_t the range is 0 to 255, so 300 is reported and the value stays. For uint64_t it
    // ends at INT64_MAX, because ReadInteger works in signed 64 bits.
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    if (const auto number = detail::ReadInteger(data, reader, std::numeric_limits<T>::min(), kMax)) {
      value = static_cast<T>(*number);
    }
  }
  static Data Write(T value) { return Data::Of(Data::Kind::Number, std::to_string(value)); }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(T& value, const Data& data, Reader& reader) {
    // The limit is that of T: 1e300 fits a double but is refused for a float instead of
    // overflowing in the cast.
    if (const auto number = detail::ReadReal(data, reader, std::numeric_limits<T>::max())) {
      value = static_cast<T>(*number);
    }
  }
  static Data Write(T value) {
    // JSON has no way to write NaN or infinity, so they become 0.
    return Data::Of(Data::Kind::Number, fmt::format("{}", std::isfinite(value) ? value : 0));
  }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Data& data, Reader& reader) {
    // The position in kEnumNames becomes the enumerator, so the names must stand in the order of
    // the values, from 0, with blanks for gaps.
    if (const auto member = detail::ReadEnum(data, reader, kEnumNames<T>)) value = static_cast<T>(*member);
  }
  // Written as a number, so renumbering the enumerators changes what saved data means.
  static Data Write(T value) { return WriteValue(static_cast<int>(value)); }
};

template <Record T>
struct Codec<T> {
  static void Read(T& value, const Data& data, Reader& reader) { Fields::Of(value).Read(data, reader); }
  // Describe() only lists the fields, and writing only reads them.
  static Data Write(const T& value) { return Fields::Of(const_cast<T&>(value)).Write(); }
  static void Repoint(T& value, const CloneMap& clones) { Fields::Of(value).Repoint(clones); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, Reader& reader) {
    if (data.IsNull()) return value.reset();
    // A missing value needs a default to read into; one that is already there is read over in
    // place.
    if (!value) value = T{};
    ReadValue(*value, data, reader);
  }
  static Data Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Data{}; }
  static void Repoint(std::optional<T>& value, const CloneMap& clones) {
    if (value) RepointValue(*value, clones);
  }
};

/// Written as the reference it holds.
template <class R>
struct Codec<Maybe<R>> {
  static void Read(Maybe<R>& maybe, const Data& data, Reader& reader) {
    ReadValue(maybe.Value(), data, reader);
  }
  static Data Write(const Maybe<R>& maybe) { return WriteValue(maybe.Value()); }
  static void Repoint(Maybe<R>& maybe, const CloneMap& clones) { RepointValue(maybe.Value(), clones); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& values, const Data& data, Reader& reader) {
    // An element codec with a ReadPattern may take a single scalar in place of the list.
    if constexpr (requires { Codec<T>::ReadPattern(values, data, reader); }) {
      if (data.IsScalar()) return Codec<T>::ReadPattern(values, data, reader);
    }
    if (!data.IsList() && !data.IsNull()) return reader.Report(data, "expected a list");
    values.clear();
    for (const Data& item : data.items) {
      // An item that fails is still added, with whatever its codec left in it, so later items keep
      // their positions.
      T value{};
      ReadValue(value, item, reader);
      values.push_back(std::move(value));
    }
  }
  static Data Write(const std::vector<T>& values) { return detail::WriteList(values); }
  static void Repoint(std::vector<T>& values, const CloneMap& clones) {
    // Only class types are visited. This also leaves out vector<bool>, whose elements cannot bind
    // to a bool&.
    if constexpr (std::is_class_v<T>) {
      for (T& value : values) RepointValue(value, clones);
    }
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Read(std::array<T, N>& values, const Data& data, Reader& reader) {
    if (!data.IsList() || data.items.size() != N) reader.Fail(data, "expected a list of {}", N);
    // A wrong length is reported, yet the items present are read: two items for an array of three
    // leave the third as it was.
    for (std::size_t i = 0; i < std::min(N, data.items.size()); ++i)
      ReadValue(values[i], data.items[i], reader);
  }
  static Data Write(const std::array<T, N>& values) { return detail::WriteList(values); }
  static void Repoint(std::array<T, N>& values, const CloneMap& clones) {
    for (T& value : values) RepointValue(value, clones);
  }
};

template <class Key, class Value, class Less>
struct Codec<std::map<Key, Value, Less>> {
  using Map = std::map<Key, Value, Less>;

  static void Read(Map& map, const Data& data, Reader& reader) {
    if (!data.IsMap() && !data.IsNull()) return reader.Report(data, "expected keys and values");
    map.clear();
    // Both lists present means the saved form; otherwise each member is an entry with its name as
    // the key.
    const Data* const keys = data.Find("_keys");
    const Data* const values = data.Find("_values");
    if (keys && values) return ReadParallel(map, *keys, *values, reader);
    for (const Data& member : data.items) {
      // The key takes over the member's file and line, so that a problem with it can name its
      // place.
      Data key = Data::Of(Data::Kind::Text, member.key);
      key.file = member.file;
      key.line = member.line;
      ReadEntry(map, key, member, reader);
    }
  }
  static Data Write(const Map& map) {
    // Keys go in a list of their own since the key of a Data is plain text, while a map key may be
    // a number or a record.
    Data data;
    data.Set("_keys", detail::WriteList(map, [](const auto& entry) { return entry.first; }));
    data.Set("_values", detail::WriteList(map, [](const auto& entry) { return entry.second; }));
    return data;
  }
  static void Repoint(Map& map, const CloneMap& clones) {
    // Keys are const inside a map, so only the values are repointed.
    for (auto& entry : map) RepointValue(entry.second, clones);
  }

 private:
  static void ReadParallel(Map& map, const Data& keys, const Data& values, Reader& reader) {
    if (!keys.IsList() || !values.IsList() || keys.items.size() != values.items.size()) {
      reader.Report(keys, "expected as many keys as values");
    }
    for (std::size_t i = 0; i < std::min(keys.items.size(), values.items.size()); ++i) {
      ReadEntry(map, keys.items[i], values.items[i], reader);
    }
  }
  static void ReadEntry(Map& map, const Data& keyData, const Data& valueData, Reader& reader) {
    // A higher count after reading the key means that it failed, and the entry is dropped; going
    // on would store the value under a default key.
    const std::size_t problems = reader.problems.size();
    Key key{};
    ReadValue(key, keyData, reader);
    if (reader.problems.size() == problems) ReadValue(map[key], valueData, reader);
  }
};

/// Writes a record as JSON.
template <class T>
std::string ToJson(const T& value) {
  return WriteValue(value).ToJson();
}

/// Reads JSON over `value`, ignoring unknown keys, and returns what could not be read; `name` says where
/// the text came from. Whatever could not be read keeps the value it had.
template <class T>
[[nodiscard]] std::vector<std::string> FromJson(std::string_view json, std::string name, T& value) {
  std::string error;
  const std::optional<Data> data = Data::ParseJson(json, std::move(name), error);
  // Text that is not JSON leaves `value` untouched and gives one message.
  if (!data) return {error};
  Reader reader;
  reader.rejectUnknownKeys = false;
  ReadValue(value, *data, reader);
  return std::move(reader.problems);
}

}  // namespace zen
