#pragma once

#include <string_view>

#include "platform/Http.h"

namespace radever::platform {

/// Downloads with libcurl, each moved on by its own polls.
class CurlHttp final : public Http {
 public:
  /// A server on this machine counts as reachable without a network.
  explicit CurlHttp(std::string_view serverUrl);
  ~CurlHttp() override;

  /// Overrules the machine's own answer.
  void SetReachable(bool reachable) { knownReachable = reachable; }

  bool IsReachable() const override;
  std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits) override;

 private:
  std::optional<bool> knownReachable;
  bool started = false;
};

}  // namespace radever::platform
