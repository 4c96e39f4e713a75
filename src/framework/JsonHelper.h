#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace zen {
namespace Quillon::JsonHelper {

template <class T>
struct WrapperArray {
  std::vector<T> array;

  void Describe(Fields& fields) { fields("array", array); }
};

/// Reads a bare JSON array. An element that can't be read keeps its defaults, and a text that is no array
/// gives nothing; either is logged under `name`.
template <class T>
std::optional<std::vector<T>> getJsonArray(std::string_view json, std::string name = "JSON array") {
  WrapperArray<T> wrapper;
  const auto problems = FromJson(fmt::format(R"({{ "array": {}}})", json), std::move(name), wrapper);
  if (!problems.empty()) Log::Warning("{}", problems.front());
  if (!problems.empty() && wrapper.array.empty()) return std::nullopt;
  return std::move(wrapper.array);
}

}  // namespace Quillon::JsonHelper

namespace JsonHelper = Quillon::JsonHelper;

}  // namespace zen
