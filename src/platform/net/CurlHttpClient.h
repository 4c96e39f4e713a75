/*
 * Fetches over HTTP with libcurl, blocking the calling thread meanwhile.
 */
#pragma once

#include "engine/device/HttpClient.h"

namespace zen {

class CurlHttpClient final : public HttpClient {
 public:
  HttpResponse Fetch(const HttpRequest& request, std::stop_token stop) override;
};

}  // namespace zen
