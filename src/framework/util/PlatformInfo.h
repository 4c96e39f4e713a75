#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace zen::Quillon {

/// The phone system's build version. On a desktop, the texts are empty and the numbers 0.
namespace AndroidVersion {

std::string BASE_OS();
std::string CODENAME();
std::string INCREMENTAL();
int PREVIEW_SDK_INT();
std::string RELEASE();
std::string SDK();
int SDK_INT();
std::string SECURITY_PATCH();
/// All of them, as lines of "NAME: value".
std::string ALL_VERSION();

}  // namespace AndroidVersion

/// A setting that differs from one store's build to the next.
struct PlatformString {
  std::string win32;
  std::string android;
  std::string ios;

  void Describe(Fields& fields) { fields("win32", win32)("android", android)("ios", ios); }
  const std::string& getString() const { return android; }
};

}  // namespace zen::Quillon

namespace zen {
namespace AndroidVersion = Quillon::AndroidVersion;
using Quillon::PlatformString;
}  // namespace zen
