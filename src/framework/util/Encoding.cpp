/*
 * Turns UTF-16 text into bytes and back, and bytes into Base64 and back. Both Base64 directions
 * shift their input into `bits` and take groups off the top, with `pending` counting the bits not
 * yet written.
 */
#include "framework/util/Encoding.h"

#include <cstdint>
#include <stdexcept>

namespace zen::Quillon::Encoding {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string GetBytes(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

std::u16string GetString(std::string_view bytes) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned cast, a low byte of 0x80 or more could be sign-extended over the high
    // one.
    text += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                  static_cast<std::uint8_t>(bytes[i + 1]) << 8);
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int pending = 0;
  for (const char byte : bytes) {
    // Old bits run off the top harmlessly, as only the lowest `pending` are still needed.
    bits = bits << 8 | static_cast<std::uint8_t>(byte);
    for (pending += 8; pending >= 6; pending -= 6) text += kBase64Digits[bits >> (pending - 6) & 63];
  }
  // Fills the last digit with zero bits: the byte 0x4D leaves 2 bits after T, which become Q,
  // giving TQ==.
  if (pending > 0) text += kBase64Digits[bits << (6 - pending) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string FromBase64(std::string_view text) {
  // If nothing but padding is found, npos + 1 wraps to 0 and `digits` is empty.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
      digits.find_first_not_of(kBase64Digits) != std::string_view::npos) {
    throw std::invalid_argument("not valid Base64");
  }
  std::string bytes;
  std::uint32_t bits = 0;
  int pending = 0;
  for (const char digit : digits) {
    bits = bits << 6 | static_cast<std::uint32_t>(kBase64Digits.find(digit));
    for (pending += 6; pending >= 8; pending -= 8) bytes += static_cast<char>(bits >> (pending - 8));
  }
  // Fewer than 8 bits left over are padding and are dropped: TQ== holds 12 bits and gives one
  // byte.
  return bytes;
}

}  // namespace zen::Quillon::Encoding
