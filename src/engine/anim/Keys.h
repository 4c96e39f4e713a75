#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"

namespace zen {

template <class T>
struct Key {
  float time = 0;
  T value{};
  /// Shapes the way from the key before to this one.
  Ease ease = Ease::Linear;
};

/// A value that changes with time.
template <class T>
struct Keys {
  /// The two values between which a moment lies, and how far it has come; an ease may overshoot.
  struct Span {
    const T& from;
    const T& to;
    float progress;
  };

  explicit operator bool() const { return !items.empty(); }
  float EndTime() const { return items.empty() ? 0 : items.back().time; }

  /// There must be a key.
  Span SpanAt(float time) const {
    const auto next = std::ranges::upper_bound(items, time, {}, &Key<T>::time);
    if (next == items.begin()) return {next->value, next->value, 0};
    const Key<T>& last = *std::prev(next);
    if (next == items.end()) return {last.value, last.value, 0};
    return {last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time))};
  }
  T At(float time) const {
    const Span span = SpanAt(time);
    return LerpUnclamped(span.from, span.to, span.progress);
  }

  std::vector<Key<T>> items;  // in order of time
};

/// Reads [[seconds, value], [seconds, value, ease], ...], up to the first key that is malformed.
template <class T>
Keys<T> ReadKeys(const Data& data, Reader& reader, Ease usualEase) {
  Keys<T> keys;
  if (!data.IsList() && !data.IsNull()) reader.Report(data, "expected a list of keys");
  for (const Data& item : data.items) {
    if (!item.IsList() || item.items.size() < 2 || item.items.size() > 3) {
      reader.Report(item, "a key is [seconds, value] or [seconds, value, ease]");
      break;
    }
    Key<T> key{.ease = usualEase};
    ReadValue(key.time, item.items[0], reader);
    ReadValue(key.value, item.items[1], reader);
    if (item.items.size() == 3) ReadValue(key.ease, item.items[2], reader);
    if (key.time < keys.EndTime()) {
      reader.Report(item, "keys must be in order of time");
      break;
    }
    keys.items.push_back(std::move(key));
  }
  return keys;
}

template <class T>
struct Codec<Keys<T>> {
  static void Read(Keys<T>& keys, const Data& data, Reader& reader) {
    keys = ReadKeys<T>(data, reader, Ease::Linear);
  }
};

}  // namespace zen
