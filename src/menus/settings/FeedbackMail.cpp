/*
 * Builds a mailto link with the subject and body already filled in. The body is composed as plain
 * text first, and then the address, subject and body are escaped one by one, so that the
 * separators between them keep their meaning in the link.
 */
#include "menus/settings/FeedbackMail.h"

#include <fmt/format.h>

#include "engine/device/Device.h"

namespace zen {
namespace {

constexpr std::string_view kSubject = "[FB] Feedback User";
constexpr std::string_view kRule = "-------------------------------\n";
constexpr std::size_t kShortIdLength = 6;
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

/// A space becomes %20, because mail programs take a plus sign literally.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      escaped += byte;
    } else {
      // Without the cast, a byte above 127 could be formatted as a negative number. A line break
      // comes out as %0A.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

std::string GetShortUDID(const DeviceInfo& device) {
  // An identifier shorter than six characters is used whole.
  return device.uniqueIdentifier.substr(0, kShortIdLength);
}

}  // namespace

std::string FeedbackMailLink(std::string_view address, const DeviceInfo& device) {
  const std::string body = fmt::format(
      "Feedback Version {}...\n\n\n\n{}We'd love to know how we make {} better.\n\n{}Sent from {}\nId: {}",
      device.appVersion, kRule, device.appName, kRule, device.model, GetShortUDID(device));
  return fmt::format("mailto:{}?subject={}&body={}", Escape(address), Escape(kSubject), Escape(body));
}

}  // namespace zen
