/*
 * Carries out one HTTP request at a time per call with libcurl, blocking until it ends, times out
 * or is told to stop. Fetch sets up a handle, Perform drives it in short waits, and Receive
 * gathers the reply up to the request's limit. Failures come back as text in the response rather
 * than as exceptions, and the body is filled only on success.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

#include <fmt/core.h>

namespace zen {
namespace {

constexpr long kMaxRedirects = 5;
// The longest single wait, and so about how late a stop request may be noticed.
constexpr int kPollMilliseconds = 50;

// The function that frees the handle is part of the type, so each owner calls the right one and
// stores no pointer to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

struct Download {
  std::string body;
  std::size_t limit;
};

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
  Download& download = *static_cast<Download*>(context);
  // With a limit of 100 and 90 bytes held, 10 more are accepted, but 20 would make 110 and are
  // refused. Any return other than count makes curl report CURLE_WRITE_ERROR.
  if (download.body.size() + count > download.limit) return 0;  // fails the transfer
  download.body.append(bytes, count);
  return count;
}

// Curl keeps plain pointers to the JSON text and the download, so both must outlive the transfer.
// A request with JSON is sent as a POST, one without as a GET.
void Configure(CURL* easy, const HttpRequest& request, Download& download) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Keeps curl from using signals for time-outs, which wouldn't suit a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a stuck name lookup
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
  if (request.json) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.json->c_str());
}

/// Like curl_easy_perform, but it notices a request to stop at once.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  curl_multi_add_handle(multi.get(), easy);
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // There is a message only if the transfer ended by itself; after a stop the result is the abort
  // code. It is copied before the handle is removed, as the message doesn't outlive that.
  const CURLMsg* const message = curl_multi_info_read(multi.get(), &queued);
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

HttpResponse CurlHttpClient::Fetch(const HttpRequest& request, std::stop_token stop) {
  // Not at launch: it takes a while, and the shipped game contacts nobody.
  static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  // The setup runs once, and its result is kept: if it failed, each later call returns this error
  // too.
  const Owned<CURL, curl_easy_cleanup> easy(setUp == CURLE_OK ? curl_easy_init() : nullptr);
  if (!easy) return {.error = "the HTTP library didn't start"};

  Download download{.limit = request.maxBytes};
  Configure(easy.get(), request, download);
  // Curl doesn't copy the list, so it has to live until Perform is done.
  const Owned<curl_slist, curl_slist_free_all> headers(
      curl_slist_append(nullptr, "Content-Type: application/json"));
  if (request.json) curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());

  const CURLcode result = Perform(easy.get(), stop);
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.status = static_cast<int>(status)};
  // This code comes from Receive turning data away, hence the message about length.
  if (result == CURLE_WRITE_ERROR) {
    response.error = fmt::format("the reply is longer than {} bytes", request.maxBytes);
  } else if (result != CURLE_OK) {
    // A transfer can succeed and still bring an error status: 204 / 100 is 2 and passes, 404 / 100
    // is 4 and doesn't.
    response.error = curl_easy_strerror(result);
  } else if (status / 100 != 2) {
    response.error = fmt::format("HTTP status {}", status);
  } else {
    response.body = std::move(download.body);
  }
  return response;
}

}  // namespace zen
