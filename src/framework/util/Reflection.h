#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace zen {

/// Questions about types. A behaviour's fields are those that it lists in `Describe`, and its static
/// methods those exposed through `ReflectionHelper`.
namespace Quillon::ReflectionWrapper {

struct FieldInfo {
  std::string Name;
  std::type_index FieldType;
};

/// These throw for a type that isn't a registered behaviour.
std::vector<FieldInfo> GetFields(const std::type_info& type);
std::optional<FieldInfo> GetField(const std::type_info& type, std::string_view name);
/// The names of the fields, and then of the static methods.
std::vector<std::string> GetMembers(const std::type_info& type);

/// The first direct base, or null.
const std::type_info* GetBaseType(const std::type_info& type);
/// `other` is `type` or derives from it.
bool IsAssignableFrom(const std::type_info& type, const std::type_info& other);
bool IsClass(const std::type_info& type);
bool IsEnum(const std::type_info& type);
/// An enum, a number or a bool.
bool IsValueType(const std::type_info& type);

}  // namespace Quillon::ReflectionWrapper

namespace ReflectionWrapper = Quillon::ReflectionWrapper;

/// Calls static methods by name, on the registered behaviours that have exposed them.
class ReflectionHelper {
 public:
  struct InvokeResult {
    std::string Namespace;
    std::string Class;
    std::string Method;
    std::any Return;
    bool Void = false;
    /// The message of a failure during the call.
    std::optional<std::string> Exception;
  };

  template <class Class, class Result, class... Params>
  static void Expose(std::string name, Result (*method)(Params...)) {
    Methods().push_back({typeid(Class),
                         std::move(name),
                         {typeid(Params)...},
                         std::is_void_v<Result>,
                         [method](Arguments arguments) {
                           return Call(method, arguments, std::index_sequence_for<Params...>{});
                         }});
  }
  static std::vector<std::string> MethodsOf(const std::type_info& type);

  /// Calls the method of every class in that namespace, such as "zen::Quillon", whose parameters have the
  /// arguments' types.
  static std::vector<InvokeResult> _InvokeNamespaceClassStaticMethod(std::string_view namespaceName,
                                                                     std::string_view methodName,
                                                                     const std::vector<std::any>& arguments);

 private:
  using Arguments = std::span<const std::any>;

  struct StaticMethod {
    std::type_index owner;
    std::string name;
    std::vector<std::type_index> parameters;
    bool isVoid;
    std::function<std::any(Arguments)> call;
  };

  static std::vector<StaticMethod>& Methods();

  template <class Result, class... Params, std::size_t... Index>
  static std::any Call(Result (*method)(Params...), [[maybe_unused]] Arguments arguments,
                       std::index_sequence<Index...> /*positions*/) {
    if constexpr (std::is_void_v<Result>) {
      method(std::any_cast<Params>(arguments[Index])...);
      return {};
    } else {
      return method(std::any_cast<Params>(arguments[Index])...);
    }
  }
};

}  // namespace zen
