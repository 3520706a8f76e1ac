#pragma once

#include <string>
#include <string_view>

#include "platform/Http.h"

namespace radever::platform {

class CurlLibrary;

/// Downloads with libcurl, each moved on by its own polls. Its downloads end before it does.
class CurlHttp final : public Http {
 public:
  /// A server on this machine counts as reachable without a network. `libraryName` is the libcurl to open; empty, the
  /// one that the game was built with.
  explicit CurlHttp(std::string_view serverUrl, std::string libraryName = {});
  ~CurlHttp() override;

  /// Overrules the machine's own answer.
  void SetReachable(bool reachable) { knownReachable = reachable; }
  /// Waits until the library is open, if a download is opening it, for a run that settles every thread each frame.
  void Settle() const;

  bool IsReachable() const override;
  std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits) override;

 private:
  std::optional<bool> knownReachable;
  std::string libraryName;
  std::unique_ptr<CurlLibrary> library;  ///< Opened by the first download.
};

}  // namespace radever::platform
