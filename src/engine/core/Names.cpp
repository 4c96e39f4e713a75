/*
 * Turns the compiler's encoded type names into readable ones.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zen {

std::string QualifiedTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // If demangling fails, the encoded name is returned.
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // Searching back from the first `<` skips colons in template arguments: `zen::Ref<zen::Object>`
  // gives `Ref<zen::Object>`.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace zen
