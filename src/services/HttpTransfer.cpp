/*
 * Runs a request in the background and delivers its response through a shared future.
 */
#include "services/HttpTransfer.h"

#include "engine/device/Background.h"
#include "engine/device/FileSystem.h"

namespace zen {

HttpTransfer::HttpTransfer(HttpRequest request, std::filesystem::path file) {
  const auto promise = std::make_shared<std::promise<HttpResponse>>();
  mResponse = promise->get_future();
  // The task captures no part of the HttpTransfer, which may therefore go first. The promise is
  // shared because it can't be copied.
  Background::Spawn([promise, request = std::move(request), file = std::move(file)](std::stop_token stop) {
    HttpResponse response;
    try {
      response = Service<HttpClient>::Get().Fetch(request, std::move(stop));
      if (response.Ok() && !file.empty()) FileSystem::Current().Write(file, std::exchange(response.body, {}));
    } catch (const std::exception& failure) {
      // A failed fetch or write becomes an error text, so the waiting side still gets a response.
      response.error = failure.what();
    }
    promise->set_value(std::move(response));
  });
}

}  // namespace zen
