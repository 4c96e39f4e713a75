/*
 * Turns the text of a reference into the objects or behaviours that it names. ResolvePattern
 * splits the text into a path and an optional key, FindObjects follows the path from the reader's
 * scope or to a template, and Pick chooses the part that the field's type accepts.
 * ResolveReference takes the first result for a single field. What ConsultLeftOut has set decides
 * which misses are reported and which just become null entries.
 */
#include "engine/scene/References.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Behaviour.h"

namespace zen {
namespace {

const LeftOutObjects* sLeftOut = nullptr;

}  // namespace

bool LeftOutObjects::Contains(const Object& object) const {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (objects.contains(above)) return true;
  }
  return false;
}

const LeftOutObjects* ConsultLeftOut(const LeftOutObjects* leftOut) {
  return std::exchange(sLeftOut, leftOut);
}

}  // namespace zen

namespace zen::detail {
namespace {

// Only a star at the end is special: "Star*" fits both "Star" and "Star12".
bool Matches(const Object& object, std::string_view name) {
  return name.ends_with('*') ? object.name.starts_with(name.substr(0, name.size() - 1)) : object.name == name;
}

/// The shallowest matches below `top`.
std::vector<Object*> FindBelow(Object& top, std::string_view name) {
  std::vector<Object*> matches;
  // Goes down one level at a time and stops after the first level with a match, so a Title two
  // levels down is ignored when there is one just below `top`. Children of a match aren't
  // searched.
  for (std::vector<Object*> level{&top}; !level.empty() && matches.empty();) {
    for (const Object* parent : std::exchange(level, {})) {
      for (const auto& child : parent->Children())
        (Matches(*child, name) ? matches : level).push_back(child.get());
    }
  }
  return matches;
}

std::vector<Object*> FindNearest(Object* scope, std::string_view name) {
  if (scope && name == ".") return {scope};
  if (scope && scope->Parent() && name == "..") return {scope->Parent()};
  for (; scope; scope = scope->Parent()) {
    if (std::vector<Object*> matches = FindBelow(*scope, name); !matches.empty()) return matches;
    // The topmost object is nobody's child, so FindBelow can't return it. It is tried last, after
    // everything below it.
    if (!scope->Parent() && Matches(*scope, name)) return {scope};
  }
  return {};
}

std::vector<Object*> FindObjects(Object* scope, std::string_view path) {
  if (path.starts_with('/')) {
    Object* const root = Assets::Exists(path.substr(1)) ? Assets::Template(path.substr(1)) : nullptr;
    return root ? std::vector{root} : std::vector<Object*>{};
  }
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return FindNearest(scope, path);
  std::vector<Object*> matches;
  // For "Footer/Title", the nearest Footer is settled first. If it has no Title below it, a Footer
  // farther up isn't tried.
  for (Object* holder : FindObjects(scope, path.substr(0, slash))) {
    std::ranges::copy(FindBelow(*holder, path.substr(slash + 1)), std::back_inserter(matches));
  }
  return matches;
}

/// Why the object was built without its base, if it was.
const std::string* HollowProblem(const Object& object) {
  if (!sLeftOut) return nullptr;
  const auto hollow = sLeftOut->hollow.find(&object);
  return hollow == sLeftOut->hollow.end() ? nullptr : &hollow->second;
}

/// `key` is empty, "Class" or "Class#2".
Tracked* Pick(Object& object, std::string_view key, const ReferenceType& type) {
  // Whatever is returned has passed `accepts`, which the static_cast in Codec relies on.
  if (type.accepts(object)) return &object;
  const std::size_t hash = key.find('#');
  int wanted = hash == std::string_view::npos ? 1 : std::atoi(std::string(key.substr(hash + 1)).c_str());
  for (const auto& held : object.Behaviours()) {
    Behaviour& behaviour = *held;
    const bool named = key.empty() || TypeName(typeid(behaviour)) == key.substr(0, hash);
    // Only behaviours that fit by name and type count down, so "DashingControl#2" gives the second
    // such one. A suffix that atoi reads as 0 goes negative at once and finds nothing.
    if (named && type.accepts(behaviour) && --wanted == 0) return &behaviour;
  }
  return nullptr;
}

}  // namespace

std::vector<Tracked*> ResolvePattern(const Data& data, Reader& reader, const ReferenceType& type) {
  const std::string_view text = data.text;
  const std::string_view path = text.substr(0, text.find(':'));
  // For "Title" this is min(6, 5), which gives an empty key. Without the limit, substr would throw
  // for text that has no colon.
  const std::string_view key = text.substr(std::min(path.size() + 1, text.size()));

  std::vector<Object*> objects = FindObjects(reader.scope, path);
  // A template that is there but can't be built has said why.
  const bool unbuilt = path.starts_with('/') && Assets::Exists(path.substr(1));
  if (objects.empty() && path.starts_with('/') && !unbuilt) {
    reader.Fail(data, "{}.yaml: no such asset", path.substr(1));  // the file to mend
  } else if (objects.empty() && !unbuilt && !(sLeftOut && sLeftOut->unknownContents)) {
    reader.Fail(data, "there is no object or template '{}'", path);
  }
  // Several objects can match at the same depth, and without a star only the first of them counts.
  if (objects.size() > 1 && path.find('*') == std::string_view::npos) objects.resize(1);

  std::vector<Tracked*> targets;
  for (Object* object : objects) {
    if (sLeftOut && sLeftOut->Contains(*object)) {
      targets.push_back(nullptr);  // so that a list keeps its place
    } else if (Tracked* target = Pick(*object, key, type)) {
      targets.push_back(target);
    } else if (const std::string* const problem = HollowProblem(*object)) {
      Assets::ReportNamed(reader, data, *problem);
      targets.push_back(nullptr);
    } else {
      // The file that it is made from is most likely the one that lost the part.
      std::string from;
      if (sLeftOut) {
        const auto made = sLeftOut->madeFrom.find(object);
        if (made != sLeftOut->madeFrom.end()) from = fmt::format(", made from {},", made->second);
      }
      reader.Fail(data, "'{}'{} has no {}", object->Path(), from, key.empty() ? TypeName(type.info) : key);
    }
  }
  return targets;
}

Tracked* ResolveReference(const Data& data, Reader& reader, const ReferenceType& type) {
  if (data.IsNull()) return nullptr;
  if (!data.IsScalar()) {
    reader.Report(data, "expected the name of an object");
    return nullptr;
  }
  const std::vector<Tracked*> targets = ResolvePattern(data, reader, type);
  // The first entry may itself be null, for an object that was left out.
  return targets.empty() ? nullptr : targets.front();
}

}  // namespace zen::detail
