/*
 * Keeps an event's parameters as a list of pairs in the order in which their keys were first set.
 * `Set` looks a key up before adding it, so no key occurs twice, and `Find` scans from the front.
 */
#include "services/analytics/EventParams.h"

#include <algorithm>

#include <fmt/core.h>

namespace zen::Quillon::Analytics {

std::string ToText(const EventValue& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string();
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

void EventParams::Set(std::string key, EventValue value) {
  const auto entry = std::ranges::find(mEntries, key, &Entry::first);
  if (entry == mEntries.end()) {
    mEntries.emplace_back(std::move(key), std::move(value));
  } else {
    // The entry keeps its place in the order; only its value changes.
    entry->second = std::move(value);
  }
}

void EventParams::SetAll(const EventParams& others) {
  // Where both have a key, the value from `others` wins.
  for (const auto& [key, value] : others) Set(key, value);
}

const EventValue* EventParams::Find(std::string_view key) const {
  const auto entry = std::ranges::find(mEntries, key, &Entry::first);
  // The pointer leads into the list, so don't keep it across a `Set`.
  return entry == mEntries.end() ? nullptr : &entry->second;
}

}  // namespace zen::Quillon::Analytics
