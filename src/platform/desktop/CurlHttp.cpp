#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(const std::string& url, HttpLimits limits) : maxBytes(limits.maxBytes) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to send the game to a local file.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 8L);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up a request waits, on the main thread, for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    Set(CURLOPT_BUFFERSIZE, 512L * 1024);
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
    curl_multi_add_handle(driver.get(), transfer.get());
  }

  ~CurlRequest() override { curl_multi_remove_handle(driver.get(), transfer.get()); }

  std::optional<HttpResponse> Poll() override {
    int count = 0;
    if (const CURLMcode fault = curl_multi_perform(driver.get(), &count); fault != CURLM_OK) {
      return HttpResponse{.error = curl_multi_strerror(fault)};
    }
    const CURLMsg* end = curl_multi_info_read(driver.get(), &count);
    if (!end) return std::nullopt;
    const CURLcode result = end->data.result;
    if (result == CURLE_OK) return HttpResponse{.body = std::move(body)};
    if (result == CURLE_WRITE_ERROR) return HttpResponse{.error = fmt::format("The answer is over {} bytes", maxBytes)};
    return HttpResponse{.error = errorText[0] ? errorText.data() : curl_easy_strerror(result)};
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    if (count > request.maxBytes - request.body.size()) return 0;
    request.body.append(bytes, count);
    return count;
  }

  std::size_t maxBytes;
  std::string body;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  Owned<CURLM, curl_multi_cleanup> driver{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
};

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Unknown: let the download find out.
  const Owned<ifaddrs, freeifaddrs> list(first);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

CurlHttp::CurlHttp(std::string_view serverUrl) {
  for (const std::string_view local : {"file:", "http://127.", "http://localhost"}) {
    if (serverUrl.starts_with(local)) knownReachable = true;
  }
}

CurlHttp::~CurlHttp() {
  if (started) curl_global_cleanup();
}

bool CurlHttp::IsReachable() const { return knownReachable ? *knownReachable : HasNetwork(); }

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, HttpLimits limits) {
  // Started by the first download rather than with the game: its cryptography costs a few MiB, and a sitting may
  // download nothing.
  if (!started) started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return std::make_unique<CurlRequest>(url, limits);
}

}  // namespace radever::platform
