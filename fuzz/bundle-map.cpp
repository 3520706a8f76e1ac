// The bundle map, as the server sends it or the cache keeps it. Whatever it holds, reading it must not crash, and
// every file name that it lets through must stay inside the bundle cache, in a path and in an address alike.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "Expect.h"
#include "events/tour/bundles/DownloadBundleService.h"
#include "platform/Log.h"

namespace {

using namespace std::string_view_literals;

bool StaysInItsFolder(std::string_view name) {
  constexpr auto Leaving = "/\\:?#%&\0"sv;
  return !name.empty() && !name.starts_with('.') && name.find_first_of(Leaving) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace radever;
  const Log::Capture quiet;
  IDownloadBundleService::Map map;
  try {
    map = ParseBundleMap({reinterpret_cast<const char*>(data), size});
  } catch (const std::exception&) {
    return 0;  // The service logs it and keeps the map that it had.
  }
  for (const auto& [key, file] : map) Expect(StaysInItsFolder(file), "the map named a file outside the bundle cache");
  return 0;
}
