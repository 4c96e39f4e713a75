/*
 * Moves values between a record's fields and `Data`, using the list that the record's `Describe`
 * builds. Each entry pairs an untyped pointer into the record with a table of functions for its
 * type, so the loops here need no templates. Reading looks up an entry for each key and collects
 * problems in the `Reader`; the other operations walk the entries in listed order. The entries
 * point into the record itself, so a `Fields` must not outlive it.
 */
#include "engine/core/Fields.h"

#include <algorithm>
#include <charconv>

namespace zen {

void Reader::Report(const Data& at, std::string_view problem) {
  problems.push_back(fmt::format("{}: {}{}{}", at.Where(), at.key, at.key.empty() ? "" : ": ", problem));
}

bool Reader::LogProblems() const {
  for (const std::string& problem : problems) Log::Error("{}", problem);
  return problems.empty();
}

namespace {

/// The first number in `data` that lies outside; null if there is none.
const Data* FindOutside(const Data& data, const Within& bounds) {
  // Lists and maps are searched depth first, so one bad number anywhere inside rejects the whole
  // field.
  if (!data.IsScalar()) {
    for (const Data& item : data.items) {
      if (const Data* outside = FindOutside(item, bounds)) return outside;
    }
    return nullptr;
  }
  double number = 0;
  const char* const end = data.text.data() + data.text.size();
  const auto [last, error] = std::from_chars(data.text.data(), end, number);
  // Anything but a number is for the field's own type to report.
  if (last != end || (error != std::errc{} && error != std::errc::result_out_of_range)) return nullptr;
  // `1e999` parses to its end but overflows, so it counts as outside; so does `nan`, which fails
  // both comparisons.
  return error == std::errc{} && number >= bounds.min && number <= bounds.max ? nullptr : &data;
}

}  // namespace

bool Within::Check(const Data& data, Reader& reader) const {
  const Data* const outside = FindOutside(data, *this);
  if (!outside) return true;
  reader.Fail(data, "expected a number from {} to {}, not '{:.40}'", min, max, outside->text);
  return false;
}

void Fields::Add(const char* name, void* value, const Type& type, std::optional<Within> bounds,
                 bool (*isSet)(const void*)) {
  // The callers in Fields.h set `nested`, `named` and `targets` afterwards through
  // `mFields.back()`, so the new entry must go last.
  mFields.push_back({name, value, &type, bounds, isSet});
}

const Fields::Field* Fields::Find(std::string_view name) const {
  const auto field = std::ranges::find(mFields, name, &Field::name);
  // Points into `mFields`, so adding another field may leave it dangling.
  return field == mFields.end() ? nullptr : &*field;
}

const Fields::Field* Fields::FirstUnset() const {
  const auto field = std::ranges::find_if(mFields, &Field::IsMissing);
  return field == mFields.end() ? nullptr : &*field;
}

std::vector<const Tracked*> Fields::Targets() const {
  std::vector<const Tracked*> targets;
  for (const Field& field : mFields) {
    if (field.targets) field.targets(field.value, targets);
  }
  return targets;
}

void Fields::Read(const Data& data, Reader& reader) const {
  if (data.IsNull()) return;
  if (!data.IsMap()) return reader.Report(data, "expected keys and values");
  for (const Data& member : data.items) {
    if (const Field* field = Find(member.key)) {
      if (!field->bounds || field->bounds->Check(member, reader))
        field->type->read(field->value, member, reader);
    } else if (reader.rejectUnknownKeys) {
      reader.Report(member, "unknown key");
    }
  }
}

Data Fields::Write() const {
  Data data = Data::Of(Data::Kind::Map);
  for (const Field& field : mFields) data.Set(std::string(field.name), field.type->write(field.value));
  return data;
}

void Fields::CopyFrom(const Fields& source) const {
  // Entries are paired by position and `copy` casts both sides to the same type, so the two lists
  // must match in order and length.
  for (std::size_t i = 0; i < mFields.size(); ++i)
    mFields[i].type->copy(mFields[i].value, source.mFields[i].value);
}

void Fields::Repoint(const CloneMap& clones) const {
  for (const Field& field : mFields) field.type->repoint(field.value, clones);
}

}  // namespace zen
