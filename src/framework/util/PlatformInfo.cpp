#include "framework/util/PlatformInfo.h"

#include <charconv>

#include "engine/device/Device.h"

namespace zen::Quillon::AndroidVersion {
namespace {

std::string Text(std::string_view field) { return Device::Current().BuildVersionValue(field); }

int Number(std::string_view field) {
  const std::string text = Text(field);
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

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
