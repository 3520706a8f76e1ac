#pragma once

#include <functional>
#include <string>

namespace radever::platform {

/// The app store's in-app review flow. Both calls answer on any thread, or never.
class Reviews {
 public:
  /// What the store needs in order to show its form; good for one launch.
  struct Info {
    std::string token;
  };

  struct Answer {
    std::string error;  ///< The name of the store's error code; empty after a success.
    Info info;          ///< Only in the answer to a request.
  };

  virtual ~Reviews() = default;

  virtual void Request(std::function<void(Answer)> done) = 0;
  /// Answers when the player has left the form.
  virtual void Launch(Info info, std::function<void(Answer)> done) = 0;
};

}  // namespace radever::platform
