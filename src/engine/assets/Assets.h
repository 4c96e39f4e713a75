#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/References.h"

/// The shipped files. A resource path is relative to the assets folder and has no ".yaml". Each resource
/// is loaded when first needed and lives as long as the world. What is missing or broken is logged as an
/// error, with its file and line, and gives null.
namespace zen::Assets {

void SetRoot(std::filesystem::path folder);
const std::filesystem::path& Root();

/// The text of any file under the root, such as "art/ui/icons.svg". Neither cached nor logged.
std::optional<std::string> ReadFile(std::string_view file);
/// Supplies a file from memory, in front of the folder, for as long as the world lives.
void AddFile(std::string file, std::string text);

bool Exists(std::string_view path);
/// Parses a resource without keeping it.
std::optional<Data> Parse(std::string_view path);
const Data* Read(std::string_view path);

/// An object tree to be instantiated. TemplateSource.h explains the format. A child whose own part of the
/// file can't be read is left out with its subtree, and logged once (TemplateBuilder.h), except that a scene
/// ("scenes/...") can't be built without any of its own objects, its managers. A template whose top object
/// can't be built, because its own part can't be read or a required field of its is unset, is null; that
/// is one error, logged at the first request only.
Object* Template(std::string_view path);
/// The behaviour of that type on a template's top object.
template <class T>
T* Template(std::string_view path) {
  const Object* const root = Template(path);
  const Ref<T> behaviour = root ? root->Get<T>() : nullptr;
  if (root && !behaviour) Log::Error("{}.yaml has no {}", path, TypeName(typeid(T)));
  return behaviour;
}

/// The first problem found in reading that resource, or that file which is not a resource (such as
/// "art/ui/kit.svg"), with its file and line; empty if there was none.
std::string ProblemOf(std::string_view path);
void NoteProblem(std::string_view file, std::string problem);
/// Reports a problem that has been logged where it arose, such as a file that can't be read: it fails what it
/// touches, but isn't logged again.
void ReportNamed(Reader& reader, const Data& at, std::string_view problem);
/// For a resource that the game can't start without, such as a scene or a table that everything reads. If it
/// is null or is a record read with a problem, the launch stops, with the first problem, which names the file
/// and the line, or else with `otherwise`. True if it can be used.
bool Require(std::string_view path, const void* resource, std::string_view otherwise = "it can't be used");

namespace detail {
/// Logs each problem that hasn't been logged before, and keeps the first for `Require`. True if there were
/// none.
bool LogProblems(std::string_view path, const Reader& reader);
void* Cached(const std::type_info& type, std::string_view name,
             const std::function<std::shared_ptr<void>()>& make);
std::optional<Data> ParseRecord(std::string_view path);
}  // namespace detail

/// The one `T` of that name, made by `make` (which returns a smart pointer, maybe null) on first use.
template <class T, class Make>
T* Cached(std::string_view name, const Make& make) {
  return static_cast<T*>(detail::Cached(typeid(T), name, [&make]() -> std::shared_ptr<T> { return make(); }));
}

/// A record read from a resource, shared by all who ask. The file may begin with `extends: OTHER`, whose
/// values it then overrides key by key, and may use `params` as a template does. A record with
/// `Validate(const Data& source, Reader&)` checks itself once read, and may mend what it reports. One that
/// leaves a required reference unset is null.
template <Record T>
T* Load(std::string_view path) {
  return Cached<T>(path, [path]() -> std::shared_ptr<T> {
    const std::optional<Data> data = detail::ParseRecord(path);
    if (!data) return nullptr;
    auto record = std::make_shared<T>();
    Reader reader;
    ReadValue(*record, *data, reader);
    if constexpr (requires { record->Validate(*data, reader); }) record->Validate(*data, reader);
    // Code follows a record's references as it follows a behaviour's, so one without them is none.
    const Fields fields = Fields::Of(*record);
    const Fields::Field* const unset = fields.FirstUnset();
    if (unset) reader.Fail(*data, "{} is required, but not set", unset->name);
    detail::LogProblems(path, reader);
    return unset ? nullptr : record;
  });
}

}  // namespace zen::Assets

namespace zen {

/// A pointer field names a shared asset: one that `T::Find(name)` knows, or else a record's resource path.
/// One whose file is there but can't be read is left unset, for the code that uses it to do without, unless
/// `T::kUnreadableFails`, as with art, which fails what shows it. `T::ProblemOf(name)` gives the problem of
/// the file that such a name comes from.
template <class T>
struct Codec<T*> {
  static void Read(T*& asset, const Data& data, Reader& reader) {
    asset = nullptr;
    if (data.IsNull()) return;
    // A list or a map would be looked up as a file with no name.
    if (!data.IsScalar() || data.text.empty()) {
      // A sound is silence whatever is wrong with it, so its line is named and its template still built.
      if constexpr (requires { T::Silence(); }) {
        Log::Error("{}: {}: expected a name, so it is silent", data.Where(), data.key);
        asset = T::Silence();
        return;
      }
      return reader.Fail(data, "expected a name");
    }
    asset = Find(data.text);
    if (asset) return;
    // A file that is there but can't be read has said why.
    if (const std::string problem = ProblemOf(data.text); !problem.empty()) {
      if constexpr (requires { T::kUnreadableFails; }) Assets::ReportNamed(reader, data, problem);
      return;
    }
    reader.Fail(data, "there is no {} '{}'", TypeName(typeid(T)), data.text);
  }

 private:
  static std::string ProblemOf(const std::string& name) {
    if constexpr (requires { T::ProblemOf(name); }) {
      return T::ProblemOf(name);
    } else {
      return Assets::ProblemOf(name);
    }
  }

  static T* Find(const std::string& name) {
    if constexpr (requires { T::Find(name); }) {
      return T::Find(name);
    } else {
      // A file that isn't there is reported by the loader, and then left unset as one that can't be read.
      return Assets::Load<std::remove_const_t<T>>(name);
    }
  }
};

}  // namespace zen
