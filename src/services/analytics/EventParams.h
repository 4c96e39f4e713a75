#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zen::Quillon::Analytics {

/// The first alternative stands for no value.
using EventValue = std::variant<std::monostate, std::string, std::int16_t, int, std::int64_t, float, double>;

std::string ToText(const EventValue& value);

/// The parameters of an event, in the order in which their keys were first set.
class EventParams {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParams() = default;
  EventParams(std::initializer_list<Entry> entries) : mEntries(entries) {}

  void Set(std::string key, EventValue value);
  void SetAll(const EventParams& others);
  const EventValue* Find(std::string_view key) const;

  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }

 private:
  std::vector<Entry> mEntries;
};

}  // namespace zen::Quillon::Analytics

namespace zen {
using Quillon::Analytics::EventParams;
}
