/*
 * Parses hex colours, refusing text of another length or with characters left over.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace zen {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#ff000080" splits into 0xff0000 and an alpha of 128 / 255.
  return hasAlpha ? Rgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Rgb(bits);
}

}  // namespace zen
