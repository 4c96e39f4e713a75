#pragma once

#include <string>
#include <string_view>

/// Bytes are held in a `std::string`.
namespace zen::Quillon::Encoding {

/// Two bytes for each code unit, the low one first.
std::string GetBytes(std::u16string_view text);
/// An odd byte at the end is dropped.
std::u16string GetString(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Throws `std::invalid_argument` for anything but padded Base64.
std::string FromBase64(std::string_view text);

}  // namespace zen::Quillon::Encoding

namespace zen {
namespace Encoding = Quillon::Encoding;
}
