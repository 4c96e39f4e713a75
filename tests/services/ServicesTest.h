#pragma once

#include <functional>
#include <memory>

#include "support/ProfileTest.h"

namespace zen {

/// An HTTP server on a free loopback port.
class LoopbackServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    /// Promises more than it sends.
    bool truncated = false;
    /// Answers only when the server stops.
    bool hangs = false;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Returns the address of that path.
  std::string Serve(const std::string& path, Answer answer);
  /// The bodies of the requests for that path so far.
  std::vector<std::string> Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> mState;
};

class ServicesTest : public ProfileTest {
 protected:
  /// Adds a line to the settings file. Call it before the game starts.
  void Configure(const std::string& key, const std::string& value);
};

}  // namespace zen
