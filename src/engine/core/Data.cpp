/*
 * Builds, searches and edits the members of a Data tree. Lookups go through `items` in order and
 * give the first match, and edits keep the order of the other members.
 */
#include "engine/core/Data.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace zen {

Data Data::Of(Kind kind, std::string text) {
  Data data;
  data.kind = kind;
  data.text = std::move(text);
  return data;
}

const Data* Data::Find(std::string_view name) const {
  const auto member = std::ranges::find(items, name, &Data::key);
  return member == items.end() ? nullptr : &*member;
}

Data* Data::Find(std::string_view name) { return const_cast<Data*>(std::as_const(*this).Find(name)); }

Data& Data::Set(std::string name, Data value) {
  kind = Kind::Map;
  Data* const member = Find(name);
  value.key = std::move(name);
  // The reference, like any pointer from Find, lasts only until `items` next grows or loses a
  // member.
  return member ? *member = std::move(value) : items.emplace_back(std::move(value));
}

std::optional<Data> Data::Take(std::string_view name) {
  const auto member = std::ranges::find(items, name, &Data::key);
  if (member == items.end()) return std::nullopt;
  // Moved out first, since erasing destroys the element.
  Data value = std::move(*member);
  items.erase(member);
  return value;
}

std::string Data::Where() const {
  if (!file) return "data";
  return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

}  // namespace zen
