#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace radever::platform {

struct HttpResponse {
  std::string body;   ///< Complete, or empty after a failure.
  std::string error;  ///< Empty after a success. An error status, a time-out and a body cut short are all failures.

  bool Succeeded() const { return error.empty(); }
};

/// A download under way. Destroying it abandons the download.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  /// Moves the download on without blocking; call it every frame until it gives the response, which it does once.
  virtual std::optional<HttpResponse> Poll() = 0;
};

struct HttpLimits {
  std::chrono::milliseconds timeout{30'000};
  std::size_t maxBytes = 64 << 20;
};

/// Fetches http, https and file addresses.
class Http {
 public:
  virtual ~Http() = default;

  virtual bool IsReachable() const = 0;
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits) = 0;
};

}  // namespace radever::platform
