/*
 * Runs a small HTTP server on its own thread for the tests of online services, and writes their
 * settings file. Tests set an answer for each path and read back the bodies that were sent to it.
 * Both maps are shared with the server's threads and guarded by one mutex.
 */
#include "ServicesTest.h"

#include <httplib.h>

#include <future>

#ifdef __SANITIZE_THREAD__
// The test server's library isn't instrumented, so the guards of its static variables go unseen.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }
#endif

namespace zen {

struct LoopbackServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests[request.path].push_back(request.body);
    // Copied, because Serve may replace the answer once the lock is gone. A path nobody set gets
    // an empty body with status 200.
    const Answer answer = answers[request.path];
    // Unlocked before the wait, or a hanging answer would block Serve and Requests as well.
    lock.unlock();
    if (answer.hangs) stopping.wait();
    response.status = answer.status;
    if (!answer.truncated) return response.set_content(answer.body, "application/json");
    // The promised length is one byte more than the body, and returning false breaks off the
    // transfer, so the client sees an incomplete reply.
    response.set_content_provider(answer.body.size() + 1, "application/json",
                                  [answer](auto, auto, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.body.size());
                                    return false;
                                  });
  }

  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::map<std::string, std::vector<std::string>> requests;
  std::promise<void> stop;
  // Shared, since several requests can hang at once. It is made from `stop`, which therefore has
  // to be declared before it.
  std::shared_future<void> stopping = stop.get_future();
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : mState(std::make_unique<State>()) {
  const auto handle = std::bind_front(&State::Handle, mState.get());
  mState->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  // The port is bound before the thread starts, so Serve can build addresses right after
  // construction.
  mState->port = mState->server.bind_to_any_port("127.0.0.1");
  mState->thread = std::jthread([this] { mState->server.listen_after_bind(); });
  while (!mState->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Hanging requests are released first, because the join below would otherwise wait for them
  // forever.
  mState->stop.set_value();
  mState->server.stop();
  mState->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
  const std::scoped_lock lock(mState->mutex);
  mState->answers[path] = std::move(answer);
  return fmt::format("http://127.0.0.1:{}{}", mState->port, path);
}

std::vector<std::string> LoopbackServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(mState->mutex);
  return mState->requests[path];
}

void ServicesTest::Configure(const std::string& key, const std::string& value) {
  options.session.settingsFile = folder.Path() / "settings.yaml";
  // Appending lets several calls build up one file.
  std::ofstream(options.session.settingsFile, std::ios::app) << key << ": " << value << '\n';
}

}  // namespace zen
