/*
 * Parses and writes the plain types that fit in a scalar or a short list of floats. The detail
 * functions serve the templates in the header: each gives the value, or reports the problem to the
 * reader and gives nothing, so that the caller can leave its field alone. The PlainCodec
 * specialisations go through ReadValue for their numbers, which brings the same checks and
 * messages.
 */
#include <algorithm>
#include <charconv>

#include "engine/core/Fields.h"

namespace zen {
namespace {

template <class Number>
std::optional<Number> Parse(const Data& data) {
  Number number{};
  const char* const end = data.text.data() + data.text.size();
  // from_chars stops at the first character it cannot use, so the end is checked too: "12a" is
  // refused instead of read as 12.
  const auto result = std::from_chars(data.text.data(), end, number);
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

// `values` comes in by value holding the defaults, and an item that cannot be read keeps its own.
template <std::size_t N>
std::array<float, N> ReadFloats(std::array<float, N> values, const Data& data, Reader& reader) {
  ReadValue(values, data, reader);
  return values;
}

}  // namespace

std::optional<std::int64_t> detail::ReadInteger(const Data& data, Reader& reader, std::int64_t min,
                                                std::int64_t max) {
  const auto number = Parse<std::int64_t>(data);
  if (number && *number >= min && *number <= max) return number;
  reader.Fail(data, "expected a whole number from {} to {}, not '{:.40}'", min, max, data.text);
  return std::nullopt;
}

std::optional<double> detail::ReadReal(const Data& data, Reader& reader, double limit) {
  const auto number = Parse<double>(data);
  // from_chars also reads "nan" and "inf"; NaN fails this comparison, and infinity is above any
  // finite limit.
  if (number && std::abs(*number) <= limit) return number;
  reader.Fail(data, "expected a number, not '{:.40}'", data.text);
  return std::nullopt;
}

std::optional<int> detail::ReadEnum(const Data& data, Reader& reader,
                                    std::span<const std::string_view> names) {
  const auto number = Parse<std::size_t>(data);
  std::string choices;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A blank name marks a number that cannot be chosen, by name or by number.
    if (names[i].empty()) continue;
    // With the names "A" and "B", both "B" and "1" give 1.
    if (names[i] == data.text || number == i) return static_cast<int>(i);
    choices.append(choices.empty() ? "" : ", ").append(names[i]);
  }
  reader.Fail(data, "expected one of {}, not '{:.40}'", choices, data.text);
  return std::nullopt;
}

template <>
void PlainCodec<bool>::Read(bool& value, const Data& data, Reader& reader) {
  // The text is checked before the field is touched, and neither "1" nor "True" passes.
  if (data.text != "true" && data.text != "false") return reader.Report(data, "expected true or false");
  value = data.text == "true";
}
template <>
Data PlainCodec<bool>::Write(const bool& value) {
  return Data::Of(Data::Kind::Bool, value ? "true" : "false");
}

template <>
void PlainCodec<std::string>::Read(std::string& value, const Data& data, Reader& reader) {
  if (data.IsList() || data.IsMap()) return reader.Report(data, "expected text");
  value = data.text;
}
template <>
Data PlainCodec<std::string>::Write(const std::string& value) {
  return Data::Of(Data::Kind::Text, value);
}

template <>
void PlainCodec<Vec2>::Read(Vec2& value, const Data& data, Reader& reader) {
  if (data.IsScalar()) {
    ReadValue(value.x, data, reader);
    value.y = value.x;
    return;
  }
  const auto [x, y] = ReadFloats<2>({value.x, value.y}, data, reader);
  value = {x, y};
}
template <>
Data PlainCodec<Vec2>::Write(const Vec2& value) {
  return WriteValue(std::array{value.x, value.y});
}

template <>
void PlainCodec<Rect>::Read(Rect& value, const Data& data, Reader& reader) {
  const auto [left, bottom, right, top] = ReadFloats<4>({}, data, reader);
  value = {{left, bottom}, {right, top}};
}
template <>
Data PlainCodec<Rect>::Write(const Rect& value) {
  return WriteValue(std::array{value.min.x, value.min.y, value.max.x, value.max.y});
}

template <>
void PlainCodec<Color>::Read(Color& value, const Data& data, Reader& reader) {
  if (data.IsList()) {
    // Opaque white fills in for items that cannot be read.
    const auto [r, g, b, a] = ReadFloats<4>({1, 1, 1, 1}, data, reader);
    value = {r, g, b, a};
  } else if (const auto color = Color::Parse(data.text)) {
    value = *color;
  } else {
    reader.Report(data, R"(expected a colour such as "#ff9f1c", in quotes)");
  }
}
template <>
Data PlainCodec<Color>::Write(const Color& value) {
  return WriteValue(std::array{value.r, value.g, value.b, value.a});
}

template <>
void PlainCodec<Countdown>::Read(Countdown& value, const Data& data, Reader& reader) {
  // Starting from the present duration means that a failed read assigns that same number back.
  float seconds = value.Duration();
  ReadValue(seconds, data, reader);
  value = seconds;
}
template <>
Data PlainCodec<Countdown>::Write(const Countdown& value) {
  return WriteValue(value.Duration());
}

template <>
void PlainCodec<Data>::Read(Data& value, const Data& data, Reader& /*reader*/) {
  value = data;
}
template <>
Data PlainCodec<Data>::Write(const Data& value) {
  return value;
}

}  // namespace zen
