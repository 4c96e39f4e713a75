#include "framework/save/SaveRepairs.h"

#include "framework/save/SaveGameManager.h"

namespace zen::Quillon {

void SaveRepairs::Read(const std::string& json, const Fields& record) {
  std::string error;
  const std::optional<Data> data = Data::ParseJson(json, mKey, error);
  if (!data) return mProblems.push_back(error);

  // An unknown member is no error, since it may come from another version; only the strict pass sees it.
  Reader strict;
  Reader lenient{.rejectUnknownKeys = false};
  record.Read(*data, strict);
  record.Read(*data, lenient);
  mHasUnknownMembers = strict.problems.size() > lenient.problems.size();
  mProblems = std::move(lenient.problems);
}

void SaveRepairs::Note(std::string_view field, std::string_view problem) {
  mProblems.push_back(fmt::format("{}: {}: {}", mKey, field, problem));
}

bool SaveRepairs::Report() const {
  for (const std::string& problem : mProblems) Log::Error("Repaired the saved record {}", problem);
  if (!mProblems.empty() || mHasUnknownMembers) SaveGameManager::I()->KeepCopyOfFileWith(mKey);
  return !mProblems.empty();
}

}  // namespace zen::Quillon
