#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zen {

class Behaviour;

/// The behaviours that templates can name.
class TypeRegistry {
 public:
  struct Entry {
    const std::type_info* type;
    std::unique_ptr<Behaviour> (*create)();
  };
  /// By class name, without namespaces.
  using Entries = std::map<std::string, Entry, std::less<>>;

  template <class... Types>
  static bool Add() {
    (Add({&typeid(Types), []() -> std::unique_ptr<Behaviour> { return std::make_unique<Types>(); }}), ...);
    return true;
  }

  static const Entry* Find(std::string_view name);
  /// Throws for a type that was never registered.
  static const Entry& Get(const std::type_info& type);
  static const Entries& All();

 private:
  static void Add(Entry entry);
};

}  // namespace zen

/// Registers the behaviours of one source file, once per file: `ZEN_REGISTER(Hand, Head);`
#define ZEN_REGISTER(...) \
  [[maybe_unused]] static const bool kRegistered = ::zen::TypeRegistry::Add<__VA_ARGS__>()
