#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "engine/core/Fields.h"

namespace zen {

/// A value that changes linearly between keys, as a fraction runs from 0 to 1. It is written as one value,
/// as a list of evenly spaced ones, or as `{0: first, 0.2: second, 1: last}`.
template <class T>
struct Curve {
  struct Key {
    float time;
    T value;
  };

  Curve(std::initializer_list<T> values) { SpaceEvenly({values.begin(), values.size()}); }

  T At(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key& from = keys[i - 1];
      const Key& to = keys[i];
      if (time < to.time) return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
  }

  void SpaceEvenly(std::span<const T> values) {
    keys.clear();
    const float gaps = std::max(1.F, static_cast<float>(values.size()) - 1);
    for (const T& value : values) keys.push_back({static_cast<float>(keys.size()) / gaps, value});
  }

  /// In order of time, and never empty.
  std::vector<Key> keys;
};

template <class T>
struct Codec<Curve<T>> {
  static void Read(Curve<T>& curve, const Data& data, Reader& reader) {
    if (!data.IsScalar() && data.items.empty()) return reader.Report(data, "expected at least one value");
    if (data.IsMap()) return ReadKeys(curve, data, reader);
    std::vector<T> values(1);
    data.IsList() ? ReadValue(values, data, reader) : ReadValue(values.front(), data, reader);
    curve.SpaceEvenly(values);
  }

 private:
  static void ReadKeys(Curve<T>& curve, const Data& data, Reader& reader) {
    std::map<float, T> keys;
    ReadValue(keys, data, reader);
    if (!keys.empty()) curve.keys.clear();
    for (const auto& [time, value] : keys) curve.keys.push_back({time, value});
  }
};

}  // namespace zen
