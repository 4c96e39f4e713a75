#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"

namespace zen::Quillon {

/// Reads one stored record and collects what had to be put right in it.
class SaveRepairs {
 public:
  /// Far beyond any honest count, and far enough from the limit of an `int` to go on counting.
  static constexpr int kMaxCount = 1'000'000'000;

  explicit SaveRepairs(std::string key) : mKey(std::move(key)) {}

  /// Members that are absent or can't be read keep their values.
  void Read(const std::string& json, const Fields& record);

  /// For a repair that the caller has made itself.
  void Note(std::string_view field, std::string_view problem);

  template <class T>
  void Clamp(std::string_view field, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value >= min && value <= max) return;
    Note(field, fmt::format("{} is out of range", static_cast<std::int64_t>(value)));
    value = std::clamp(value, min, max);
  }
  void ClampCount(std::string_view field, int& value) { Clamp(field, value, 0, kMaxCount); }

  /// Logs the repairs and, if the next save would lose anything that is stored now, has the file kept.
  /// Returns whether there were any.
  bool Report() const;

 private:
  std::string mKey;
  std::vector<std::string> mProblems;
  bool mHasUnknownMembers = false;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::SaveRepairs;
}
