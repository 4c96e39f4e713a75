/*
 * Turns a file's text into a damaged copy, the same one each time for the same input. Inflict
 * seeds the dice, then hands the text to the helper that suits the damage and the kind of file.
 * The helpers first list the places that could be damaged, then let the dice pick one and describe
 * the result; with no such place they return a default Harm, which isn't possible. Places are
 * found by regular expressions and character scans rather than a parser, so line breaks,
 * indentation and quotes matter here.
 */
#include "fuzz/Damage.h"

#include <algorithm>
#include <regex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace zen {
namespace {

// Past the largest unsigned 64-bit integer, about 1.8e19.
constexpr const char* kHuge = "99999999999999999999";
constexpr const char* kNowhere = "Nowhere";
constexpr std::size_t kShownLine = 90;
// Indexed by the enum's value, so the order must be that of Damage. The two names beyond kDamages
// are those of Part and Line.
constexpr std::array<std::string_view, kDamages.size() + 2> kNames{
    "deleted",     "emptied",     "halved",          "wrong-type",         "missing-key",
    "doubled-key", "huge-number", "negative-number", "dangling-reference", "broken-syntax",
    "part",        "line"};

// An offset and a length in bytes; a size of 0 marks a place to insert.
struct Span {
  std::size_t at = 0;
  std::size_t size = 0;
};

// An FNV-1a style hash of the file's name that starts from the seed and takes in the damage last;
// the unsigned arithmetic wraps on purpose. Each file and damage gets dice of its own, so a harm
// doesn't depend on what else is damaged in the run.
std::uint64_t SeedFor(std::uint64_t seed, std::string_view file, Damage damage) {
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = 14695981039346656037ULL ^ seed;
  for (const char c : file) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  return (hash ^ static_cast<std::uint64_t>(damage)) * kPrime;
}

// The cast matters: isalnum is undefined for a negative char, such as a byte of UTF-8 text.
bool IsWordy(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Where(const std::string& text, std::size_t at) {
  const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
  std::string line = text.substr(from, std::min(text.find('\n', from), text.size()) - from);
  // On a blank line the search gives npos, which erases the whole line.
  line.erase(0, line.find_first_not_of(" \t"));
  if (line.size() > kShownLine) line = line.substr(0, kShownLine) + "...";
  return fmt::format("line {}: {}", 1 + std::count(text.begin(), text.begin() + from, '\n'), line);
}

// Nothing before the span changes, so span.at is still right in the new text, and `where` shows
// the line as damaged.
Harm Replaced(const std::string& text, Span span, std::string_view with) {
  Harm harm{.possible = true, .text = text};
  harm.text.replace(span.at, span.size, with);
  harm.where = Where(harm.text, span.at);
  return harm;
}

// The choices must not be empty, so callers check first. The result refers into `choices` and
// lives no longer than it does.
template <class T>
const T& Pick(const std::vector<T>& choices, RandomStream& dice) {
  return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

/// One of the spans, picked by the dice, replaced; nothing if there are none.
Harm ReplaceOne(const std::string& text, const std::vector<Span>& spans, RandomStream& dice,
                std::string_view with) {
  return spans.empty() ? Harm{} : Replaced(text, Pick(spans, dice), with);
}

// Group 0 is the whole match. A pattern that needs context, such as an attribute's name before its
// value, passes the number of the group to replace.
std::vector<Span> Matches(const std::string& text, const std::regex& pattern, int group = 0) {
  std::vector<Span> spans;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
       ++match) {
    spans.push_back(
        {static_cast<std::size_t>(match->position(group)), static_cast<std::size_t>(match->length(group))});
  }
  return spans;
}

/// Numbers that stand on their own, with their sign: not part of a name, a colour or a path.
std::vector<Span> Numbers(const std::string& text) {
  std::vector<Span> numbers;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    const char before = i > 0 ? text[i - 1] : ' ';
    std::size_t end = i;
    // Dots are taken along with the digits, so 1.5 is one number.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
      ++end;
    // A minus is a sign unless it follows a wordy character: `x: -5` gives -5, while the 5 of
    // `a-5` is left out.
    const bool signed_ = before == '-' && (i < 2 || !IsWordy(text[i - 2]));
    if ((!IsWordy(before) && before != '.' && before != '#' && before != '/' && (before != '-' || signed_)) &&
        (end == text.size() || !IsWordy(text[end]))) {
      numbers.push_back({signed_ ? i - 1 : i, end - i + (signed_ ? 1 : 0)});
    }
    // The run is skipped whether it was kept or not; otherwise the 5 of 15 would be judged again
    // on its own.
    i = end;
  }
  return numbers;
}

/// A YAML line that holds a key, and the lines of its value below it.
struct KeyLine {
  // Indices from 0, with `end` exclusive: a key with nothing below it has end = first + 1.
  std::size_t first = 0;
  std::size_t end = 0;
  // The key opens a list item, on the same line as its `- `.
  bool dash = false;
  /// Where the key's own value starts on its line, or npos if it is below.
  std::size_t value = std::string::npos;
};

// A text that ends in a line break gives an empty last line: "a\n" becomes "a" and "". Joined
// relies on this to give back the same bytes for lines that weren't touched.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return text;
}

// A line of spaces alone counts its whole length.
std::size_t Indent(const std::string& line) { return std::min(line.find_first_not_of(' '), line.size()); }

// A key's value takes in the lines below that are blank or indented deeper than the key's name.
// After a dash the name stands two columns further in: for `- a: 1` at the margin the column is 2,
// so `  b: 2` is a key of its own. Nested keys are listed too, so the ranges may lie inside one
// another.
std::vector<KeyLine> KeyLines(const std::vector<std::string>& lines) {
  static const std::regex kKey(R"(^( *)(- )?[A-Za-z_][\w.-]*:( +|$))");
  std::vector<KeyLine> keys;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::smatch match;
    if (!std::regex_search(lines[i], match, kKey)) continue;
    KeyLine key{.first = i, .end = i + 1, .dash = match[2].matched};
    const std::size_t column = match[1].length() + (key.dash ? 2 : 0);
    while (key.end < lines.size() &&
           (lines[key.end].find_first_not_of(' ') == std::string::npos || Indent(lines[key.end]) > column)) {
      ++key.end;
    }
    // The pattern is tied to the start of the line, so the match's length is the column of
    // whatever follows the colon. In `a: # note` that is a comment, and `value` stays npos.
    const auto valueAt = static_cast<std::size_t>(match.length(0));
    if (valueAt < lines[i].size() && lines[i][valueAt] != '#') key.value = valueAt;
    keys.push_back(key);
  }
  return keys;
}

// Damages one key: its value gets another type, or the key and the lines below it are removed, or
// they are repeated straight after.
Harm KeyHarm(Damage damage, const std::string& text, RandomStream& dice) {
  std::vector<std::string> lines = Lines(text);
  std::vector<KeyLine> keys = KeyLines(lines);
  // A wrong type needs a value on the key's own line to overwrite; the other damages can use any
  // key.
  if (damage == Damage::WrongType)
    std::erase_if(keys, [](const KeyLine& key) { return key.value == std::string::npos; });
  if (keys.empty()) return {};
  const KeyLine& key = Pick(keys, dice);
  Harm harm{.possible = true};
  const std::string indent(Indent(lines[key.first]), ' ');
  if (damage == Damage::WrongType) {
    std::string& line = lines[key.first];
    // The new value must differ in kind from the old: `size: [1, 2]` becomes `size: nonsense`, and
    // `size: 3` becomes `size: {wrong: [type]}`.
    const bool isCollection = line[key.value] == '[' || line[key.value] == '{';
    line = line.substr(0, key.value) + (isCollection ? "nonsense" : "{wrong: [type]}");
    harm.where = fmt::format("line {}: {}", key.first + 1, line);
  } else if (damage == Damage::MissingKey) {
    // Described now, since the line is about to go.
    harm.where = fmt::format("line {}: {} (removed)", key.first + 1, lines[key.first]);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(key.first + 1),
                lines.begin() + static_cast<std::ptrdiff_t>(key.end));
    if (key.dash) {
      // Further keys of the same item may follow, so the dash stays: `- a: 1` above `  b: 2`
      // becomes `-` above `  b: 2`.
      lines[key.first] = indent + "-";
    } else {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(key.first));
    }
  } else {
    std::vector<std::string> copy(lines.begin() + static_cast<std::ptrdiff_t>(key.first),
                                  lines.begin() + static_cast<std::ptrdiff_t>(key.end));
    // A second dash would start a new item instead of repeating the key, so spaces take its place.
    if (key.dash) copy.front().replace(indent.size(), 2, "  ");
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(key.end), copy.begin(), copy.end());
    harm.where = fmt::format("line {}: {} (twice)", key.first + 1, lines[key.first]);
  }
  harm.text = Joined(lines);
  return harm;
}

Harm NumberHarm(Damage damage, const std::string& text, RandomStream& dice) {
  const std::vector<Span> numbers = Numbers(text);
  if (numbers.empty()) return {};
  const Span span = Pick(numbers, dice);
  const std::string number = text.substr(span.at, span.size);
  if (damage == Damage::HugeNumber) return Replaced(text, span, kHuge);
  // Already negative, so a changed sign would do no harm; it becomes hugely negative instead.
  if (number.starts_with('-')) return Replaced(text, span, std::string("-") + kHuge);
  // Minus zero equals zero, so 0 and 0.0 become -1, while 5 becomes -5.
  return Replaced(text, span, std::strtod(number.c_str(), nullptr) == 0 ? "-1" : "-" + number);
}

/// A resource path keeps its folder and its extension, and names a file that isn't there.
Harm YamlReference(const std::string& text, RandomStream& dice) {
  // Group 1 is the character before the path, so that a match can't start inside a word; group 2
  // is the path, with at least one slash.
  static const std::regex kPath(R"((^|[\s\[{,:"'/])([A-Za-z_][\w-]*(/[\w.-]+)+))");
  const std::vector<Span> paths = Matches(text, kPath, 2);
  if (paths.empty()) return {};
  const Span span = Pick(paths, dice);
  const std::string path = text.substr(span.at, span.size);
  const std::size_t name = path.rfind('/') + 1;
  // The extension starts at the name's first dot: `UI/Icon.png` becomes `UI/Nowhere.png`, and
  // `UI/Common/Page` becomes `UI/Common/Nowhere`.
  const std::size_t dot = path.find('.', name);
  return Replaced(text, span,
                  path.substr(0, name) + kNowhere + (dot == std::string::npos ? "" : path.substr(dot)));
}

// Adds an unclosed bracket below a line that isn't blank, at that line's indentation.
Harm YamlSyntax(const std::string& text, RandomStream& dice) {
  std::vector<std::string> lines = Lines(text);
  std::vector<std::size_t> filled;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find_first_not_of(' ') != std::string::npos) filled.push_back(i);
  }
  if (filled.empty()) return {};
  const std::size_t after = Pick(filled, dice);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after + 1),
               std::string(Indent(lines[after]), ' ') + "nonsense: [");
  // `after` counts from 0 and the new line stands below it, hence + 2 for a number from 1.
  return {.possible = true, .text = Joined(lines), .where = fmt::format("line {}: nonsense: [", after + 2)};
}

/// The first pattern that matches anywhere, else the second.
std::vector<Span> MatchesOfEither(const std::string& text, const std::regex& first,
                                  const std::regex& second) {
  std::vector<Span> spans = Matches(text, first);
  return spans.empty() ? Matches(text, second) : spans;
}

Harm SvgHarm(Damage damage, const std::string& text, RandomStream& dice) {
  // The pattern itself holds `)"`, which would end a plain raw string, hence the `re` delimiter.
  static const std::regex kNumericValue(R"re([\w:-]+="(-?[0-9.][^"]*)")re");
  static const std::regex kId(R"( id="[^"]*")");
  static const std::regex kAttribute(R"( [\w:-]+="[^"]*")");
  // Self-closing elements only: such a match is a whole element, so a copy of it leaves the tags
  // balanced.
  static const std::regex kElementWithId(R"(<[\w:-]+\s[^<>]*\bid="[^"]*"[^<>]*/>)");
  static const std::regex kElement(R"(<[\w:-]+\s[^<>]*/>)");
  static const std::regex kReference(R"((href="#|url\(#)([\w.-]+))");
  static const std::regex kClosingTag(R"(</[\w:-]+>)");
  static const std::regex kTagEnd(R"(>)");
  switch (damage) {
    case Damage::WrongType: return ReplaceOne(text, Matches(text, kNumericValue, 1), dice, "wide");
    case Damage::MissingKey: return ReplaceOne(text, MatchesOfEither(text, kId, kAttribute), dice, "");
    case Damage::DoubledKey: {
      const std::vector<Span> spans = MatchesOfEither(text, kElementWithId, kElement);
      if (spans.empty()) return {};
      const Span span = Pick(spans, dice);
      // The empty span just past the element makes this an insertion.
      return Replaced(text, {span.at + span.size, 0}, text.substr(span.at, span.size));
    }
    case Damage::DanglingReference: return ReplaceOne(text, Matches(text, kReference, 2), dice, "nowhere");
    case Damage::BrokenSyntax: return ReplaceOne(text, MatchesOfEither(text, kClosingTag, kTagEnd), dice, "");
    default: return {};
  }
}

}  // namespace

// Throws std::out_of_range for a value that has no name.
std::string_view NameOf(Damage damage) { return kNames.at(static_cast<std::size_t>(damage)); }

std::optional<Damage> DamageNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Damage>(found - kNames.begin());
}

Harm Inflict(Damage damage, std::string_view file, const std::string& text, std::uint64_t seed) {
  RandomStream dice(SeedFor(seed, file, damage));
  const bool svg = file.ends_with(".svg");
  Harm harm;
  switch (damage) {
    case Damage::Deleted: harm = {.possible = true, .deleted = true}; break;
    case Damage::Emptied: harm = {.possible = true}; break;
    case Damage::Halved:
      harm = {.possible = true,
              .text = text.substr(0, text.size() / 2),
              .where = fmt::format("the first {} of {} bytes", text.size() / 2, text.size())};
      break;
    case Damage::HugeNumber:
    case Damage::NegativeNumber: harm = NumberHarm(damage, text, dice); break;
    // These stay impossible here; LineHarms and PartSweep make such harms.
    case Damage::Part:
    case Damage::Line: break;
    default:
      if (svg) {
        harm = SvgHarm(damage, text, dice);
      } else if (damage == Damage::DanglingReference) {
        harm = YamlReference(text, dice);
      } else if (damage == Damage::BrokenSyntax) {
        harm = YamlSyntax(text, dice);
      } else {
        harm = KeyHarm(damage, text, dice);
      }
  }
  // A text left as it was is no damage, such as an empty file emptied. A deleted file is exempt,
  // as its harm has an empty text that would equal an empty file's.
  if (!harm.deleted && harm.text == text) harm.possible = false;
  return harm;
}

}  // namespace zen
