#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/Service.h"

namespace zen {

struct HttpRequest {
  /// Only http and https are fetched, also after a redirect.
  std::string url;
  /// With this the request is a POST of JSON, and without it a GET.
  std::optional<std::string> json;
  std::chrono::milliseconds timeout = std::chrono::seconds(5);
  std::size_t maxBytes = 256 * 1024;
};

struct HttpResponse {
  /// 0 if no reply came.
  int status = 0;
  std::string body;
  /// Empty only for a whole reply with a 2xx status.
  std::string error;

  bool Ok() const { return error.empty(); }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Blocks, so call it from a `Background` job.
  virtual HttpResponse Fetch(const HttpRequest& request, std::stop_token stop) = 0;
};

}  // namespace zen
