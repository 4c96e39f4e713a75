#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/assets/Assets.h"

namespace zen {

/// One record broken in a private copy of the assets, and the error that must name it.
struct Breakage {
  const char* name;
  const char* file;
  const char* replace;
  const char* with;
  const char* error;
  /// A file added beside it, or null.
  const char* addedFile = nullptr;
  const char* addedText = nullptr;
  /// Whose ultimate is broken; outside the story, who fights. That one is locked, so a free trial would be
  /// spent on the fight.
  int fighter = 30;
};

inline void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

/// Before the game reads the file.
inline void Break(const Breakage& breakage) {
  std::string text = Assets::ReadFile(breakage.file).value_or("");
  const auto at = text.find(breakage.replace);
  ASSERT_NE(at, std::string::npos) << breakage.replace;
  text.replace(at, std::string_view(breakage.replace).size(), breakage.with);
  Assets::AddFile(breakage.file, text);
  if (breakage.addedFile) Assets::AddFile(breakage.addedFile, breakage.addedText);
}

}  // namespace zen
