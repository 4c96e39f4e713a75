#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zen {

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

/// Decimal, with an optional sign and white space around it.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer number{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Nothing unless every piece is an integer.
std::optional<std::vector<int>> ParseIntegers(std::string_view text, char separator);

}  // namespace zen
