#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// The ways in which the fuzzer damages one file, as a modder might.
enum class Damage {
  Deleted,
  Emptied,
  Halved,
  WrongType,
  MissingKey,
  DoubledKey,
  HugeNumber,
  NegativeNumber,
  DanglingReference,
  BrokenSyntax,
  /// One line by which a template sets a part by name, deleted: the part-by-part sweep (PartSweep.h),
  /// played only when asked for, since it has a run for each such line.
  Part,
  /// One line of a YAML file that says something, deleted: the line-by-line sweep (LineSweep.h), played
  /// only when asked for, since it has a run for each such line.
  Line,
};

/// Those of a whole run.
inline constexpr std::array kDamages{Damage::Deleted,     Damage::Emptied,        Damage::Halved,
                                     Damage::WrongType,   Damage::MissingKey,     Damage::DoubledKey,
                                     Damage::HugeNumber,  Damage::NegativeNumber, Damage::DanglingReference,
                                     Damage::BrokenSyntax};

/// Such as "wrong-type".
std::string_view NameOf(Damage damage);
std::optional<Damage> DamageNamed(std::string_view name);

/// A file as a damage leaves it.
struct Harm {
  /// False if that damage can't be done to this file, as a number to a file that has none.
  bool possible = false;
  bool deleted = false;
  std::string text;
  /// Where, such as "line 7: lifetime: [5, 99999999999999999999]".
  std::string where;
};

/// The same seed, file and text give the same harm. YAML is damaged by lines and keys, SVG by tags and
/// attributes.
Harm Inflict(Damage damage, std::string_view file, const std::string& text, std::uint64_t seed);

}  // namespace zen
