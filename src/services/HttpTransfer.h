#pragma once

#include <filesystem>
#include <future>

#include "engine/device/HttpClient.h"

namespace zen {

/// A request under way on another thread, for a routine to wait on.
class HttpTransfer {
 public:
  /// With a `file`, the reply goes there instead of into the response.
  explicit HttpTransfer(HttpRequest request, std::filesystem::path file = {});

  bool IsDone() const { return mResponse.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// Only once `IsDone`.
  const HttpResponse& Response() const { return mResponse.get(); }

 private:
  std::shared_future<HttpResponse> mResponse;
};

}  // namespace zen
