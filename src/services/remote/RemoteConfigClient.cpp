/*
 * Loads a JSON object from a server or a local file on another thread, and answers typed reads
 * from two sets of values, the active one ahead of the defaults. Fetch only delivers its result:
 * the caller has to hand the values to Activate before any read can see them. Failures come back
 * as a status rather than as an exception.
 */
#include "services/remote/RemoteConfigClient.h"

#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "engine/device/HttpClient.h"
#include "services/OffThread.h"
#include "services/Settings.h"

namespace zen::Quillon::RemoteService {
namespace {

using FetchResult = RemoteConfigClient::FetchResult;
using FetchStatus = RemoteConfigClient::FetchStatus;

constexpr int kTooManyRequests = 429;
constexpr double kThrottleSeconds = 3600;

FetchResult Fail(FetchStatus status, std::string_view reason) {
  Log::Warning("The remote configuration wasn't updated: {}", reason);
  return {status, status == FetchStatus::Throttled ? kThrottleSeconds : 0};
}

// The reason is filled in beforehand for text that parses but isn't an object, such as a list.
FetchResult Parse(const std::string& json, const std::string& source) {
  std::string error = source + ": expected a JSON object";
  std::optional<Data> values = Data::ParseJson(json, source, error);
  if (!values || !values->IsMap()) return Fail(FetchStatus::Invalid, error);
  return {.status = FetchStatus::Success, .values = std::move(*values)};
}

FetchResult FromServer(const std::string& url, const std::stop_token& stop) {
  const HttpResponse response = Service<HttpClient>::Get().Fetch({url}, stop);
  if (response.Ok()) return Parse(response.body, "the server's reply");
  // Only status 429 counts as throttling, and only then does Fail add the hour of waiting.
  return Fail(response.status == kTooManyRequests ? FetchStatus::Throttled : FetchStatus::Error,
              response.error);
}

// A missing file reads as an empty object, so the fetch succeeds with no values and the defaults
// apply. A read that throws ends up as Error.
FetchResult FromFile(const std::filesystem::path& file) {
  try {
    FileSystem& files = FileSystem::Current();
    return Parse(files.Exists(file) ? files.Read(file) : "{}", file.string());
  } catch (const std::exception& failure) {
    return Fail(FetchStatus::Error, failure.what());
  }
}

// A missing key and a JSON null both give nothing without a warning. A value that can't be read as
// T also gives nothing, but its first problem is logged.
template <class T>
std::optional<T> Read(const Data& values, std::string_view key) {
  const Data* const data = values.Find(key);
  if (!data || data->IsNull()) return std::nullopt;
  T value{};
  Reader reader;
  ReadValue(value, *data, reader);
  if (reader.problems.empty()) return value;
  Log::Warning("{}", reader.problems.front());
  return std::nullopt;
}

}  // namespace

void RemoteConfigClient::Fetch(const Tracked* owner, std::function<void(FetchResult)> done) {
  // The settings and the data folder are read here, on the calling thread, and the worker gets
  // copies.
  const std::string url = Settings::Current().remoteConfigUrl;
  const std::filesystem::path file = Device::Current().Info().dataFolder / "remote_config.json";
  OffThread<FetchResult>(
      owner,
      [url, file](const std::stop_token& stop) {
        return url.empty() ? FromFile(file) : FromServer(url, stop);
      },
      std::move(done));
}

std::optional<bool> RemoteConfigClient::RemoteBool(std::string_view key) const {
  return Read<bool>(mActive, key);
}

std::optional<std::int64_t> RemoteConfigClient::RemoteInteger(std::string_view key) const {
  return Read<std::int64_t>(mActive, key);
}

std::optional<std::string> RemoteConfigClient::RemoteText(std::string_view key) const {
  // A value that is JSON itself needn't be quoted into a string.
  if (const Data* data = mActive.Find(key); data && data->IsList()) return data->ToJson();
  return Read<std::string>(mActive, key);
}

bool RemoteConfigClient::Bool(std::string_view key) const {
  return RemoteBool(key).value_or(Read<bool>(mDefaults, key).value_or(false));
}

std::int64_t RemoteConfigClient::Integer(std::string_view key) const {
  // The fallback works key by key: if the server sends "three" for a key whose default is 1, the
  // remote read gives nothing and the result is 1.
  return RemoteInteger(key).value_or(Read<std::int64_t>(mDefaults, key).value_or(0));
}

std::string RemoteConfigClient::Text(std::string_view key) const {
  // Only the remote side turns a list into JSON text, so a default has to be a string already.
  return RemoteText(key).value_or(Read<std::string>(mDefaults, key).value_or(""));
}

}  // namespace zen::Quillon::RemoteService
