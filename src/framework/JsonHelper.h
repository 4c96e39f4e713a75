#pragma once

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

/// Reads a bare JSON array. Whatever can't be read is logged, under `name`, and keeps its default.
template <class T>
std::vector<T> getJsonArray(std::string_view json, std::string name = "JSON array") {
  WrapperArray<T> wrapper;
  for (const std::string& problem : FromJson(fmt::format(R"({{ "array": {}}})", json), std::move(name), wrapper)) {
    Log::Error("{}", problem);
  }
  return std::move(wrapper.array);
}

}  // namespace Quillon::JsonHelper

namespace JsonHelper = Quillon::JsonHelper;

}  // namespace zen
