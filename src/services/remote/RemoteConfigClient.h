#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Data.h"
#include "engine/core/Ref.h"

namespace zen::Quillon::RemoteService {

/// The configuration half of the remote service: one flat JSON object, from `remote_config_url` or else from
/// remote_config.json in the data folder. A value that isn't of the type asked for counts as not given.
class RemoteConfigClient {
 public:
  enum class FetchStatus { Success, Invalid, Throttled, Error, Pending };

  struct FetchResult {
    FetchStatus status = FetchStatus::Pending;
    /// For `Throttled`: how long the server wants to be left alone.
    double throttleSeconds = 0;
    Data values;
  };

  void SetDefaults(Data defaults) { mDefaults = std::move(defaults); }
  /// `done` runs on the main thread, unless `owner` is gone by then.
  static void Fetch(const Tracked* owner, std::function<void(FetchResult)> done);
  void Activate(Data fetched) { mActive = std::move(fetched); }

  // Each gives nothing unless the server supplied the value.
  std::optional<bool> RemoteBool(std::string_view key) const;
  std::optional<std::int64_t> RemoteInteger(std::string_view key) const;
  std::optional<std::string> RemoteText(std::string_view key) const;

  // The server's value, else the default, else false, 0 or empty.
  bool Bool(std::string_view key) const;
  std::int64_t Integer(std::string_view key) const;
  std::string Text(std::string_view key) const;

 private:
  Data mDefaults;
  Data mActive;
};

}  // namespace zen::Quillon::RemoteService
