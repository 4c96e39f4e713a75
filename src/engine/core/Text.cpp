/*
 * Splits, trims and converts text byte by byte, changing case for ASCII letters only, whatever the
 * locale.
 */
#include "engine/core/Text.h"

namespace zen {

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so empty text gives one empty string, and `a,,b` gives three pieces.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For text that is all space the search gives `npos`, which `min` cuts to the length; the next
  // line's `npos + 1` then wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::optional<std::vector<int>> ParseIntegers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) {
    const std::optional<int> number = ParseInteger(piece);
    // One bad piece rejects the whole list, so a caller never gets part of it.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace zen
