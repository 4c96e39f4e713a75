#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace zen {

/// "zen::Quillon::UI::CanvasManager"
std::string QualifiedTypeName(const std::type_info& type);
/// "CanvasManager"
std::string TypeName(const std::type_info& type);

/// FNV-1a: the same on every machine, so ids made from names can be constants.
constexpr int HashName(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return static_cast<int>(hash);
}

namespace detail {

inline constexpr int kNamedEnumValues = 40;

/// The compiler spells a member as "[... = zen::Mode::STORY]" and any other value as "[... = (zen::Mode)9]".
template <auto Value>
constexpr auto SpellMember() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(" :)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, int... Values>
constexpr auto SpellMembers(std::integer_sequence<int, Values...> /*values*/) {
  return std::array{SpellMember<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// The member names of an `enum class`, indexed by value; gaps are empty. Covers the values 0 to 39.
template <class E>
inline constexpr auto kEnumNames =
    detail::SpellMembers<E>(std::make_integer_sequence<int, detail::kNamedEnumValues>{});

/// Empty when the value is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < kEnumNames<E>.size(); ++i) {
    if (!name.empty() && kEnumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace zen
