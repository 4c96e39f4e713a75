/*
 * Answers questions about types at run time and calls static methods by name. Fields come from a
 * sample behaviour made through the type registry, bases from the C++ ABI's type records, and
 * static methods from one shared list that `Expose` fills. A call by name walks the registered
 * types and then that list, so a method must be exposed before it can be found.
 */
#include "framework/util/Reflection.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace zen {
namespace {

/// The language doesn't tell a type's bases at run time, but the compiler's own type records do.
std::vector<const std::type_info*> DirectBases(const std::type_info& type) {
  // The ABI has one record for a class with a single plain base and another for other classes with
  // bases. A class without bases matches neither and gives an empty list.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
    return {single->__base_type};
  std::vector<const std::type_info*> bases;
  if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (const auto& base : std::span(several->__base_info, several->__base_count))
      bases.push_back(base.__base_type);
  }
  return bases;
}

}  // namespace

namespace Quillon::ReflectionWrapper {

std::vector<FieldInfo> GetFields(const std::type_info& type) {
  // Fields are known only from what an instance lists in `Describe`, so a throwaway one is made.
  // The names are copied into the result, which outlives it.
  const std::unique_ptr<Behaviour> sample = TypeRegistry::Get(type).create();
  const Fields fields = Fields::Of(*sample);
  std::vector<FieldInfo> found;
  for (const Fields::Field& field : fields.All())
    found.push_back({std::string(field.name), field.type->info});
  return found;
}

std::optional<FieldInfo> GetField(const std::type_info& type, std::string_view name) {
  const std::vector<FieldInfo> fields = GetFields(type);
  const auto field = std::ranges::find(fields, name, &FieldInfo::Name);
  return field == fields.end() ? std::nullopt : std::optional(*field);
}

std::vector<std::string> GetMembers(const std::type_info& type) {
  std::vector<std::string> names;
  std::ranges::transform(GetFields(type), std::back_inserter(names), &FieldInfo::Name);
  std::ranges::copy(ReflectionHelper::MethodsOf(type), std::back_inserter(names));
  return names;
}

const std::type_info* GetBaseType(const std::type_info& type) {
  const std::vector<const std::type_info*> bases = DirectBases(type);
  return bases.empty() ? nullptr : bases.front();
}

bool IsAssignableFrom(const std::type_info& type, const std::type_info& other) {
  // The recursion climbs through indirect bases too. If C derives from B and B from A, asking
  // whether A accepts C visits C, B and A, and gives true.
  return type == other || std::ranges::any_of(DirectBases(other), [&](const std::type_info* base) {
           return IsAssignableFrom(type, *base);
         });
}

bool IsClass(const std::type_info& type) {
  // The ABI's records for classes with bases derive from this one, so the cast covers them as
  // well.
  return dynamic_cast<const abi::__class_type_info*>(&type) != nullptr;
}

bool IsEnum(const std::type_info& type) {
  return dynamic_cast<const abi::__enum_type_info*>(&type) != nullptr;
}

bool IsValueType(const std::type_info& type) {
  return IsEnum(type) || dynamic_cast<const abi::__fundamental_type_info*>(&type) != nullptr;
}

}  // namespace Quillon::ReflectionWrapper

std::vector<std::string> ReflectionHelper::MethodsOf(const std::type_info& type) {
  std::vector<std::string> names;
  for (const StaticMethod& method : Methods()) {
    if (method.owner == type) names.push_back(method.name);
  }
  return names;
}

std::vector<ReflectionHelper::InvokeResult> ReflectionHelper::_InvokeNamespaceClassStaticMethod(
    std::string_view namespaceName, std::string_view methodName, const std::vector<std::any>& arguments) {
  std::vector<std::type_index> argumentTypes;
  for (const std::any& argument : arguments) argumentTypes.emplace_back(argument.type());

  std::vector<InvokeResult> results;
  for (const auto& [className, entry] : TypeRegistry::All()) {
    // For "zen::Quillon" and a class registered as "Shop", the full name must be
    // "zen::Quillon::Shop".
    if (QualifiedTypeName(*entry.type) != fmt::format("{}::{}", namespaceName, className)) continue;
    for (const StaticMethod& method : Methods()) {
      // Types must match exactly, without conversions: an int argument doesn't reach a float
      // parameter. `typeid` ignores references and outer const, so a `const std::string&`
      // parameter does take a `std::string`.
      if (method.owner != *entry.type || method.name != methodName || method.parameters != argumentTypes)
        continue;
      InvokeResult result{std::string(namespaceName), className, method.name, {}, method.isVoid};
      // A method that fails still adds a result, with the message and an empty `Return`, and the
      // remaining matches still run.
      try {
        result.Return = method.call(arguments);
      } catch (const std::exception& failure) {
        result.Exception = failure.what();
      }
      results.push_back(std::move(result));
    }
  }
  return results;
}

std::vector<ReflectionHelper::StaticMethod>& ReflectionHelper::Methods() {
  // Built on first use, so that `Expose` can run while other globals are still being initialised.
  static std::vector<StaticMethod> methods;
  return methods;
}

}  // namespace zen
