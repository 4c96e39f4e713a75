#include "engine/core/Fields.h"

#include <algorithm>

namespace zen {

void Reader::Report(const Data& at, std::string_view problem) {
  problems.push_back(fmt::format("{}: {}{}{}", at.Where(), at.key, at.key.empty() ? "" : ": ", problem));
}

bool Reader::LogProblems() const {
  for (const std::string& problem : problems) Log::Error("{}", problem);
  return problems.empty();
}

void Fields::Add(const char* name, void* value, const Type& type, bool (*isSet)(const void*)) {
  mFields.push_back({name, value, &type, isSet});
}

const Fields::Field* Fields::Find(std::string_view name) const {
  const auto field = std::ranges::find(mFields, name, &Field::name);
  return field == mFields.end() ? nullptr : &*field;
}

const Fields::Field* Fields::FirstUnset() const {
  const auto field =
      std::ranges::find_if(mFields, [](const Field& f) { return f.isSet && !f.isSet(f.value); });
  return field == mFields.end() ? nullptr : &*field;
}

void Fields::Read(const Data& data, Reader& reader) const {
  if (data.IsNull()) return;
  if (!data.IsMap()) return reader.Report(data, "expected keys and values");
  for (const Data& member : data.items) {
    if (const Field* field = Find(member.key)) {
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
  for (std::size_t i = 0; i < mFields.size(); ++i)
    mFields[i].type->copy(mFields[i].value, source.mFields[i].value);
}

void Fields::Repoint(const CloneMap& clones) const {
  for (const Field& field : mFields) field.type->repoint(field.value, clones);
}

}  // namespace zen
