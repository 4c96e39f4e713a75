#include "engine/assets/Assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include <fmt/format.h>

#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateSource.h"
#include "engine/scene/World.h"

namespace zen::Assets {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Store : System {
  ByName<std::string> files;
  ByName<Ref<Object>> templates;
  /// Templates that couldn't be read, which are reported once.
  std::set<std::string, std::less<>> brokenTemplates;
  std::map<std::type_index, ByName<std::shared_ptr<void>>> assets;
  /// The first problem found in each resource, for whoever can't go on without it.
  ByName<std::string> problems;
  /// Each problem is logged once, however many read it.
  std::set<std::string, std::less<>> logged;
};

std::filesystem::path sRoot = "assets";

std::string FileOf(std::string_view path) { return std::string(path) + ".yaml"; }

void Note(std::string_view path, std::string problem) {
  World::Get<Store>().problems.try_emplace(std::string(path), std::move(problem));
}

/// Those of `problems` that haven't been logged, once each, and from now on counted as logged.
std::vector<std::string> Unlogged(const std::vector<std::string>& problems) {
  std::set<std::string, std::less<>>& logged = World::Get<Store>().logged;
  std::vector<std::string> fresh;
  for (const std::string& problem : problems) {
    if (logged.insert(problem).second) fresh.push_back(problem);
  }
  return fresh;
}

std::vector<std::string> Distinct(const std::vector<std::string>& problems) {
  std::vector<std::string> distinct;
  for (const std::string& problem : problems) {
    if (std::ranges::find(distinct, problem) == distinct.end()) distinct.push_back(problem);
  }
  return distinct;
}

/// The first few problems in one line, and how many more there are.
std::string Summary(const std::vector<std::string>& problems) {
  constexpr std::size_t kShown = 3;
  const std::size_t shown = std::min(problems.size(), kShown);
  const std::string more =
      problems.size() > shown ? fmt::format(" (and {} more)", problems.size() - shown) : "";
  return fmt::format("{}{}", fmt::join(problems.begin(), problems.begin() + shown, "; "), more);
}

/// One error for a template that can't be built, which names its first few problems.
void Unbuilt(std::string_view path, const std::vector<std::string>& found) {
  const std::vector<std::string> problems = Distinct(found);
  Note(path, problems.front());
  Unlogged(problems);
  Log::Error("{}, so {} can't be built", Summary(problems), FileOf(path));
  World::Get<Store>().brokenTemplates.emplace(path);
}

}  // namespace

void SetRoot(std::filesystem::path folder) { sRoot = std::move(folder); }

const std::filesystem::path& Root() { return sRoot; }

std::optional<std::string> ReadFile(std::string_view file) {
  const ByName<std::string>& files = World::Get<Store>().files;
  if (const auto added = files.find(file); added != files.end()) return added->second;
  const std::ifstream stream(sRoot / file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

void AddFile(std::string file, std::string text) {
  World::Get<Store>().files[std::move(file)] = std::move(text);
}

bool Exists(std::string_view path) {
  const std::string file = FileOf(path);
  std::error_code ignored;
  return World::Get<Store>().files.contains(file) || std::filesystem::is_regular_file(sRoot / file, ignored);
}

std::optional<Data> Parse(std::string_view path) {
  const std::string file = FileOf(path);
  const std::optional<std::string> text = ReadFile(file);
  std::string error = file + ": no such asset";
  std::optional<Data> data = text ? Data::ParseYaml(*text, file, error) : std::nullopt;
  if (data && data->IsNull()) {
    error = file + ": the file is empty";
    data.reset();
  }
  if (!data) {
    Log::Error("{}", error);
    Note(path, std::move(error));
  }
  return data;
}

const Data* Read(std::string_view path) {
  return Cached<Data>(path, [path] {
    std::optional<Data> data = Parse(path);
    return data ? std::make_shared<Data>(std::move(*data)) : nullptr;
  });
}

Object* Template(std::string_view path) {
  Store& store = World::Get<Store>();
  ByName<Ref<Object>>& templates = store.templates;
  if (const auto known = templates.find(path); known != templates.end()) return known->second;
  if (store.brokenTemplates.contains(path)) return nullptr;
  std::optional<Data> source = Parse(path);
  if (!source) {
    store.brokenTemplates.emplace(path);
    return nullptr;
  }

  Reader reader;
  const Data expanded = ExpandTemplate(std::move(*source), reader, /*objects=*/true);
  // A top object whose own part can't be expanded, such as one whose base is missing, would report every key
  // and child that only the base explains.
  if (!reader.problems.empty()) {
    Unbuilt(path, reader.problems);
    return nullptr;
  }
  Object* const root =
      Object::Create(std::string(path.substr(path.rfind('/') + 1)), World::Current().TemplateScene());
  templates.emplace(path, root);  // before its fields are read, since templates may refer to each other
  const std::vector<LeftOutChild> leftOut =
      BuildTemplate(*root, expanded, reader, path.starts_with("scenes/"));
  if (reader.problems.empty()) {
    for (const LeftOutChild& child : leftOut) {
      const std::vector<std::string> fresh = Unlogged(Distinct(child.problems));
      if (!fresh.empty()) Log::Error("{}, so {} is left out of {}", Summary(fresh), child.path, FileOf(path));
    }
    return root;
  }

  // Half a top object would make screens and objects that code then finds without their parts. What was left
  // out comes first, since that is what the top object then missed.
  std::vector<std::string> problems;
  for (const LeftOutChild& child : leftOut) std::ranges::copy(child.problems, std::back_inserter(problems));
  std::ranges::copy(reader.problems, std::back_inserter(problems));
  templates.erase(templates.find(path));
  Destroy(root);
  Unbuilt(path, problems);
  return nullptr;
}

void* detail::Cached(const std::type_info& type, std::string_view name,
                     const std::function<std::shared_ptr<void>()>& make) {
  ByName<std::shared_ptr<void>>& assets = World::Get<Store>().assets[type];
  if (const auto known = assets.find(name); known != assets.end()) return known->second.get();
  std::shared_ptr<void>& asset = assets[std::string(name)];
  asset = make();
  return asset.get();
}

std::optional<Data> detail::ParseRecord(std::string_view path) {
  std::optional<Data> source = Parse(path);
  if (!source) return std::nullopt;
  Reader reader;
  Data expanded = ExpandTemplate(std::move(*source), reader, /*objects=*/false);
  expanded.Take(kMadeFromKey);
  // A record whose base can't be read would report every key that only the base declares.
  if (!detail::LogProblems(path, reader)) return std::nullopt;
  return expanded;
}

bool detail::LogProblems(std::string_view path, const Reader& reader) {
  if (reader.problems.empty()) return true;
  Note(path, reader.problems.front());
  for (const std::string& problem : Unlogged(reader.problems)) Log::Error("{}", problem);
  return false;
}

void NoteProblem(std::string_view file, std::string problem) { Note(file, std::move(problem)); }

void ReportNamed(Reader& reader, const Data& at, std::string_view problem) {
  reader.Report(at, problem);
  World::Get<Store>().logged.insert(reader.problems.back());
}

std::string ProblemOf(std::string_view path) {
  const ByName<std::string>& problems = World::Get<Store>().problems;
  const auto problem = problems.find(path);
  return problem == problems.end() ? std::string() : problem->second;
}

bool Require(std::string_view path, const void* resource, std::string_view otherwise) {
  std::string problem = ProblemOf(path);
  if (resource && problem.empty()) return true;
  World::Current().StopLaunch(problem.empty() ? fmt::format("{}: {}", FileOf(path), otherwise)
                                              : std::move(problem));
  return false;
}

}  // namespace zen::Assets
