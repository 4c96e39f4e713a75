/*
 * Finds the settings by which a template's components name objects, and makes a copy of the text
 * without each one. The constructor first reads the YAML files under the assets into a table of
 * object names, name patterns and links between templates. Harms then parses a single file and
 * looks its values up in that table, following the links. The parser supplies only structure and
 * positions; the cuts are made in the raw text, so comments and layout elsewhere stay as they
 * were.
 */
#include "fuzz/PartSweep.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>

namespace zen {
namespace {

namespace fs = std::filesystem;

/// A key and the value that sets a part, and whether they stand in braces.
struct Setting {
  // Positions from 0. Without cuts by `pos` and `column`; Harms adds 1 to `line` for its
  // description.
  YAML::Mark key;
  YAML::Mark value;
  bool flow = false;
};

// Malformed YAML gives nothing: the constructor skips such a file, and Harms finds no parts in it.
std::optional<YAML::Node> Parsed(const std::string& text) {
  try {
    return YAML::Load(text);
  } catch (const YAML::Exception&) {
    return std::nullopt;
  }
}

/// Components are the capitalised keys of an object, where its own keys are lower case.
bool IsComponent(const YAML::Node& key, const YAML::Node& value) {
  return key.IsScalar() && !key.Scalar().empty() &&
         std::isupper(static_cast<unsigned char>(key.Scalar()[0])) && value.IsMap();
}

/// Each map that isn't a component's, such as an object or an item of a list.
void EachMap(const YAML::Node& node, const std::function<void(const YAML::Node&)>& visit) {
  if (node.IsMap()) {
    visit(node);
    for (const auto& entry : node) {
      if (!IsComponent(entry.first, entry.second)) EachMap(entry.second, visit);
    }
  } else if (node.IsSequence()) {
    for (const auto& item : node) EachMap(item, visit);
  }
}

/// Where a value that starts at `at` ends: at the brace or comma after it, or at the end of its line.
std::size_t ValueEnd(const std::string& text, std::size_t at) {
  // `depth` counts the open brackets and `quote` holds the open quotation mark, or 0. In `{a: [B,
  // C], d: E}` the value at `[` ends after `]`, because the comma inside is at depth 1.
  int depth = 0;
  char quote = 0;
  std::size_t i = at;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
      if (!quote && depth == 0) return i + 1;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth == 0) break;
      if (--depth == 0) return i + 1;
    } else if (depth == 0 && (c == ',' || c == '\n' || (c == '#' && i > at && text[i - 1] == ' '))) {
      // As in YAML, # starts a comment only after a space, so `A#1` is one value.
      break;
    }
  }
  while (i > at && text[i - 1] == ' ') --i;
  return i;
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r'; }

/// The text without the setting: its lines in a block, or its entry and one comma in braces.
std::string Without(const std::string& text, const Setting& setting, std::string& shown) {
  const auto key = static_cast<std::size_t>(setting.key.pos);
  const std::size_t valueEnd = ValueEnd(text, static_cast<std::size_t>(setting.value.pos));
  shown = text.substr(key, valueEnd - key);
  std::size_t from = key;
  std::size_t to = valueEnd;
  if (setting.flow) {
    std::size_t after = to;
    while (after < text.size() && IsBlank(text[after])) ++after;
    // An entry takes the comma after it, or the one before it if it is the last, so that no stray
    // comma is left. `{A: X, B: Y}` becomes `{B: Y}` without A and `{A: X}` without B.
    if (after < text.size() && text[after] == ',') {
      for (to = after + 1; to < text.size() && IsBlank(text[to]); ++to) {
      }
    } else {
      std::size_t before = from;
      while (before > 0 && IsBlank(text[before - 1])) --before;
      if (before > 0 && text[before - 1] == ',') from = before - 1;
    }
  } else {
    const auto column = static_cast<std::size_t>(setting.key.column);
    // Back to the start of the key's line, so that its indentation goes too.
    from = key - column;
    to = text.find('\n', key);
    // The lines of a value below its key go with it.
    while (to != std::string::npos) {
      const std::size_t next = to + 1;
      const std::size_t end = std::min(text.find('\n', next), text.size());
      const std::string_view line = std::string_view(text).substr(next, end - next);
      const std::size_t indent = line.find_first_not_of(' ');
      // Blank lines don't end the value; the first line indented no deeper than the key does.
      if (indent != std::string_view::npos && indent <= column) break;
      // `to` rests on the line break of the last line taken, or is npos once the text has run out.
      to = end < text.size() ? end : std::string::npos;
    }
    to = to == std::string::npos ? text.size() : to + 1;
  }
  return text.substr(0, from) + text.substr(to);
}

// A file that can't be opened reads as an empty text.
std::string ReadAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

// Makes a regular expression of a name: `Tile${i}` becomes `Tile[\w-]+`, which matches Tile7 but
// not Tile alone.
std::string PatternFor(const std::string& name) {
  static const std::regex kPlaceholder(R"(\$\{[^}]*\})");
  return std::regex_replace(name, kPlaceholder, R"([\w-]+)");
}

}  // namespace

PartSweep::PartSweep(const fs::path& assets) {
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
    const std::optional<YAML::Node> root = Parsed(ReadAll(entry.path()));
    if (!root) continue;
    // The key has the form in which `extends` and `use` are looked up, so a link is found only if
    // it is written as a path from the assets folder without its extension.
    Template& made = mTemplates[fs::relative(entry.path(), assets).replace_extension().string()];
    EachMap(*root, [&made](const YAML::Node& map) {
      // Asked of nested objects too, so a `use` deep in the tree links the whole template. The map
      // is const, so asking for a missing key adds nothing to it.
      for (const char* key : {"extends", "use"}) {
        if (const YAML::Node used = map[key]; used && used.IsScalar()) made.uses.push_back(used.Scalar());
      }
      const YAML::Node name = map["name"];
      if (!name || !name.IsScalar()) return;
      if (name.Scalar().find("${") == std::string::npos) {
        made.names.insert(name.Scalar());
      } else {
        made.patterns.emplace_back(PatternFor(name.Scalar()));
      }
    });
  }
}

// Tries the template's own names, then its patterns, then the templates it uses, depth first.
// `seen` holds the resources already tried, which ends a cycle of links; start each lookup with an
// empty set.
bool PartSweep::IsObjectName(const std::string& resource, const std::string& name,
                             std::set<std::string>& seen) const {
  const auto found = mTemplates.find(resource);
  if (found == mTemplates.end() || !seen.insert(resource).second) return false;
  const Template& made = found->second;
  // Only the first step of a path is checked: `Body/Title` needs an object named Body.
  const std::string first = name.substr(0, name.find('/'));
  if (made.names.contains(first) || std::ranges::any_of(made.patterns, [&first](const std::regex& pattern) {
        return std::regex_match(first, pattern);
      }))
    return true;
  return std::ranges::any_of(made.uses,
                             [&](const std::string& used) { return IsObjectName(used, name, seen); });
}

std::vector<Harm> PartSweep::Harms(const std::string& file, const std::string& text) const {
  const std::optional<YAML::Node> root = Parsed(text);
  if (!root) return {};
  const std::string resource = fs::path(file).replace_extension().string();
  // An object's name, or a list or map of them.
  const auto namesObjects = [&](const YAML::Node& value) {
    const auto names = [&](const YAML::Node& item) {
      static const std::regex kPath(R"([A-Za-z_][\w-]*(/[\w.-]+)*)");
      std::set<std::string> seen;
      return item.IsScalar() && std::regex_match(item.Scalar(), kPath) &&
             IsObjectName(resource, item.Scalar(), seen);
    };
    if (value.IsScalar()) return names(value);
    if (!value.IsSequence() && !value.IsMap()) return false;
    // An empty list or map names nothing, and one item that isn't an object's name rules out the
    // whole.
    bool all = value.size() > 0;
    // A map's items are pairs, of which the value counts. The explicit YAML::Node gives both
    // branches the same type.
    for (const auto& item : value) all = all && names(value.IsMap() ? item.second : YAML::Node(item));
    return all;
  };
  std::vector<Setting> settings;
  EachMap(*root, [&](const YAML::Node& object) {
    for (const auto& component : object) {
      if (!IsComponent(component.first, component.second)) continue;
      for (const auto& field : component.second) {
        // A list or map of names is one setting and is removed whole.
        if (namesObjects(field.second))
          settings.push_back({field.first.Mark(), field.second.Mark(),
                              component.second.Style() == YAML::EmitterStyle::Flow});
      }
    }
  });
  // EachMap visits an object's components before its children, even where the children stand first
  // in the text.
  std::ranges::sort(settings, {}, [](const Setting& setting) { return setting.key.pos; });
  std::vector<Harm> harms;
  for (const Setting& setting : settings) {
    Harm harm{.possible = true};
    std::string shown;
    harm.text = Without(text, setting, shown);
    harm.where = fmt::format("line {}: {} (removed)", setting.key.line + 1, shown);
    harms.push_back(std::move(harm));
  }
  return harms;
}

}  // namespace zen
