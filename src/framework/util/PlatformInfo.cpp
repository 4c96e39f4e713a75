/*
 * Reads the phone system's build version from the current device. Each getter asks for the value
 * of its own name, as text or parsed to a number, and `ALL_VERSION` joins their results. Nothing
 * is kept between calls, so each one asks the device again.
 */
#include "framework/util/PlatformInfo.h"

#include "engine/core/Text.h"
#include "engine/device/Device.h"

namespace zen::Quillon::AndroidVersion {
namespace {

std::string Text(std::string_view field) { return Device::Current().BuildVersionValue(field); }

// Text that doesn't parse gives 0, so a caller can't tell a missing number from a real 0.
int Number(std::string_view field) { return ParseInteger(Text(field)).value_or(0); }

}  // namespace

std::string BASE_OS() { return Text("BASE_OS"); }
std::string CODENAME() { return Text("CODENAME"); }
std::string INCREMENTAL() { return Text("INCREMENTAL"); }
int PREVIEW_SDK_INT() { return Number("PREVIEW_SDK_INT"); }
std::string RELEASE() { return Text("RELEASE"); }
std::string SDK() { return Text("SDK"); }
int SDK_INT() { return Number("SDK_INT"); }
std::string SECURITY_PATCH() { return Text("SECURITY_PATCH"); }

std::string ALL_VERSION() {
  return fmt::format(
      "BASE_OS: {}\nCODENAME: {}\nINCREMENTAL: {}\nPREVIEW_SDK_INT: {}\n"
      "RELEASE: {}\nSDK: {}\nSDK_INT: {}\nSECURITY_PATCH: {}",
      BASE_OS(), CODENAME(), INCREMENTAL(), PREVIEW_SDK_INT(), RELEASE(), SDK(), SDK_INT(), SECURITY_PATCH());
}

}  // namespace zen::Quillon::AndroidVersion
