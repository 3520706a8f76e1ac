#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <chrono>
#include <future>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

/// The functions of libcurl that the downloads call.
struct Curl {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_strerror) multiStrerror;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_cleanup) multiCleanup;
};

/// Finds a library's functions by name, each as the type of the pointer that it is given to.
class Symbols {
 public:
  explicit Symbols(void* library) : library(library) {}

  struct Found {
    void* address;

    template <typename Function>
    operator Function*() const {
      return reinterpret_cast<Function*>(address);
    }
  };

  Found operator()(const char* name) {
    void* address = dlsym(library, name);
    if (!address && missing.empty()) missing = name;
    return {address};
  }

  std::string missing;  ///< The first name not found.

 private:
  void* library;
};

}  // namespace

/// libcurl and the two dozen libraries that it brings are opened by the first download, on a thread of their own,
/// rather than with the game: the dynamic loader's work for them, about 10 ms, would otherwise come before the first
/// frame or in the middle of one, and a sitting may download nothing. The library is never closed, as its cryptography
/// may still be called as the process exits.
class CurlLibrary {
 public:
  explicit CurlLibrary(std::string name) : opening(std::async(std::launch::async, Open, std::move(name))) {}

  ~CurlLibrary() {
    if (opening.valid()) opened = opening.get();
    if (opened.started) opened.curl->globalCleanup();
  }

  /// Whether the library is open, or has failed to open.
  bool Ready() {
    using namespace std::chrono_literals;
    if (opening.valid() && opening.wait_for(0s) == std::future_status::ready) opened = opening.get();
    return !opening.valid();
  }

  /// Waits until it is ready.
  void Settle() const {
    if (opening.valid()) opening.wait();
  }

  /// Once ready: the library's functions, or null and why not.
  const Curl* Functions() const { return opened.curl.get(); }
  const std::string& Failure() const { return opened.failure; }

 private:
  struct Opened {
    std::unique_ptr<const Curl> curl;
    std::string failure;
    bool started = false;
  };

  static Opened Open(std::string name) noexcept {
    try {
      return OpenOrThrow(std::move(name));
    } catch (const std::exception& failure) {
      return {.failure = fmt::format("Nothing can be downloaded: {}", failure.what())};
    }
  }

  static Opened OpenOrThrow(std::string name) {
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      return {.failure = fmt::format("Nothing can be downloaded until libcurl is installed: {}", dlerror())};
    }
    Symbols find(library);
    auto curl = std::make_unique<const Curl>(Curl{
        .globalInit = find("curl_global_init"),
        .globalCleanup = find("curl_global_cleanup"),
        .easyInit = find("curl_easy_init"),
        .easySetopt = find("curl_easy_setopt"),
        .easyStrerror = find("curl_easy_strerror"),
        .easyCleanup = find("curl_easy_cleanup"),
        .multiInit = find("curl_multi_init"),
        .multiAddHandle = find("curl_multi_add_handle"),
        .multiPerform = find("curl_multi_perform"),
        .multiInfoRead = find("curl_multi_info_read"),
        .multiStrerror = find("curl_multi_strerror"),
        .multiRemoveHandle = find("curl_multi_remove_handle"),
        .multiCleanup = find("curl_multi_cleanup"),
    });
    if (!find.missing.empty()) {
      return {.failure = fmt::format("Nothing can be downloaded until libcurl is installed: {} has no {}", name,
                                     find.missing)};
    }
    // Started with the library, not with the game: its cryptography costs a few MiB. Should it fail, each transfer made
    // starts it again.
    const bool started = curl->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return {.curl = std::move(curl), .started = started};
  }

  std::future<Opened> opening;
  Opened opened;
};

namespace {

class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(CurlLibrary& library, std::string url, HttpLimits limits)
      : library(library), url(std::move(url)), limits(limits) {}

  ~CurlRequest() override {
    if (transfer) curl->multiRemoveHandle(driver.get(), transfer.get());
  }

  std::optional<HttpResponse> Poll() override {
    if (!begun) {
      if (!library.Ready()) return std::nullopt;
      begun = true;
      if (!library.Functions()) return HttpResponse{.error = library.Failure()};
      if (!Start(*library.Functions())) return HttpResponse{.error = "libcurl could not start the download"};
    }
    if (!transfer) return std::nullopt;  // Its failure to start was given.
    int count = 0;
    if (const CURLMcode fault = curl->multiPerform(driver.get(), &count); fault != CURLM_OK) {
      return HttpResponse{.error = curl->multiStrerror(fault)};
    }
    const CURLMsg* end = curl->multiInfoRead(driver.get(), &count);
    if (!end) return std::nullopt;
    const CURLcode result = end->data.result;
    if (result == CURLE_OK) return HttpResponse{.body = std::move(body)};
    if (result == CURLE_WRITE_ERROR) {
      return HttpResponse{.error = fmt::format("The answer is over {} bytes", limits.maxBytes)};
    }
    return HttpResponse{.error = errorText[0] ? errorText.data() : curl->easyStrerror(result)};
  }

 private:
  bool Start(const Curl& functions) {
    curl = &functions;
    driver = {curl->multiInit(), curl->multiCleanup};
    transfer = {curl->easyInit(), curl->easyCleanup};
    if (!driver || !transfer) {
      transfer.reset();
      return false;
    }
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
    if (curl->multiAddHandle(driver.get(), transfer.get()) == CURLM_OK) return true;
    transfer.reset();
    return false;
  }

  void Set(CURLoption option, auto value) { curl->easySetopt(transfer.get(), option, value); }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    if (count > request.limits.maxBytes - request.body.size()) return 0;
    request.body.append(bytes, count);
    return count;
  }

  CurlLibrary& library;
  std::string url;
  HttpLimits limits;
  bool begun = false;  ///< Once the library is ready: the transfer is under way, or its failure to start was given.
  const Curl* curl = nullptr;
  std::string body;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  std::unique_ptr<CURLM, decltype(Curl::multiCleanup)> driver{nullptr, nullptr};
  std::unique_ptr<CURL, decltype(Curl::easyCleanup)> transfer{nullptr, nullptr};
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

CurlHttp::CurlHttp(std::string_view serverUrl, std::string libraryName)
    : libraryName(libraryName.empty() ? RADEVER_CURL_LIBRARY : std::move(libraryName)) {
  for (const std::string_view local : {"file:", "http://127.", "http://localhost"}) {
    if (serverUrl.starts_with(local)) knownReachable = true;
  }
}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Settle() const {
  if (library) library->Settle();
}

bool CurlHttp::IsReachable() const { return knownReachable ? *knownReachable : HasNetwork(); }

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, HttpLimits limits) {
  if (!library) library = std::make_unique<CurlLibrary>(libraryName);
  return std::make_unique<CurlRequest>(*library, url, limits);
}

}  // namespace radever::platform
