/*
 * Keeps an entry for each registered behaviour class in two tables, one searched by the name a
 * template gives, the other by C++ type. Add, called by the ZEN_REGISTER statics, fills both
 * together.
 */
#include "engine/scene/TypeRegistry.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Names.h"

namespace zen {
namespace {

struct Tables {
  TypeRegistry::Entries byName;
  std::unordered_map<std::type_index, TypeRegistry::Entry> byType;
};

// Made on first use, since registration runs before main().
Tables& Registered() {
  static Tables tables;
  return tables;
}

}  // namespace

void TypeRegistry::Add(Entry entry) {
  // emplace keeps what is there: a second class of the same name can be found by type alone, and
  // registering a class twice changes nothing.
  Registered().byName.emplace(TypeName(*entry.type), entry);
  Registered().byType.emplace(*entry.type, entry);
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
  const auto found = All().find(name);
  return found == All().end() ? nullptr : &found->second;
}

const TypeRegistry::Entry& TypeRegistry::Get(const std::type_info& type) {
  const auto found = Registered().byType.find(type);
  if (found == Registered().byType.end()) throw std::logic_error(TypeName(type) + " lacks ZEN_REGISTER");
  return found->second;
}

const TypeRegistry::Entries& TypeRegistry::All() { return Registered().byName; }

}  // namespace zen
