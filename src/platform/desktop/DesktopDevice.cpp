#include "platform/desktop/DesktopDevice.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/Clock.h"
#include "platform/desktop/AndroidClasses.h"
#include "platform/desktop/PangoTypesetter.h"
#include "platform/desktop/Settings.h"
#include "platform/desktop/ads/AdOverlay.h"
#include "platform/desktop/ads/StandInAds.h"

namespace radever::platform {

DesktopDevice::DesktopDevice(const Options& options)
    : development(options.development),
      settings(std::make_unique<nlohmann::ordered_json>(LoadSettings(PackedAssetFolder(), options.settingsFile))),
      files(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir, PackedAssetFolder()),
      preferences(files.DataFolder() / "preferences.db"),
      http(Setting("bundleServerUrl")),
      analytics(files.DataFolder() / "analytics.jsonl",
                settings->at("standInRemoteFlags").get<StandInAnalytics::Flags>(), java,
                [this] { return Clock().LocalNow().count(); }),
      attribution({Setting("standInNetwork"), Setting("standInCampaign")}, Setting("standInLaunchUrl"), java) {
  // Pictures are read on the background threads and let go on the game's thread once the GPU has them. With an
  // arena for each thread, the C library keeps what the game's thread frees for the thread that allocated it, and
  // the game grew by tens of MiB over a sitting; one arena gives it back.
  mallopt(M_ARENA_MAX, 1);
}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::MapLargeBlocksApart() {
  // A block of 256 KiB or more, such as a picture's pixels, is mapped for itself and unmapped when it is freed. The
  // library would otherwise raise this bound to the largest block freed so far and carve pictures out of the heap,
  // whose holes it keeps: tens of MiB of them once the first screen is up. The software GL driver takes and frees
  // blocks of 64 KiB many times a frame; mapped apart, each was fresh pages to fault in, more than half of the game's
  // thread under a pop-up. In the heap they are taken again where they were freed, and the heap keeps 4 MiB free at
  // its end for them rather than giving it back each frame; the rest goes back as each level starts. The start
  // takes and frees many large blocks before the window's first frame, and mapping each anew made that frame 10 ms
  // later, so this waits for it.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void DesktopDevice::ReturnFreeMemory() {
  // The C library gives back only the end of its heap by itself. The GL driver's work on new screens leaves freed
  // pages inside it, a few MiB over the first levels.
  malloc_trim(0);
}

void DesktopDevice::ReadyPages(std::span<std::uint8_t> memory) {
  // While the kernel finds pages for the advice, no other thread can map or unmap memory: 8 MiB at once kept such a
  // call waiting for 3 to 6 ms. A MiB at a time, with a pause between, mostly keeps it under one.
  constexpr std::uintptr_t Step = 1 << 20;
  constexpr auto Pause = std::chrono::microseconds{50};
  // Only the pages wholly inside: those at the ends may belong to other memory too.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(memory.data()) + page - 1) / page * page;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(memory.data() + memory.size()) / page * page;
  for (std::uintptr_t from = begin; from < end; from += Step) {
    if (from != begin) std::this_thread::sleep_for(Pause);
    // As a write would, but without writing: a page already there keeps what it holds. A kernel older than 5.14
    // refuses the advice, and the writes then find the pages themselves.
    if (madvise(reinterpret_cast<void*>(from), std::min(Step, end - from), MADV_POPULATE_WRITE) != 0) return;
  }
}

Typesetter& DesktopDevice::Typesetter() {
  if (!typesetter) typesetter = std::make_unique<PangoTypesetter>();
  return *typesetter;
}

// Three, so that the pictures of the first screen are read side by side.
void DesktopDevice::RunInBackground(std::function<void()> work) {
  constexpr std::array<std::string_view, 3> Lanes{"background 1", "background 2", "background 3"};
  background.Post(Lanes.at(nextLane++ % Lanes.size()), std::move(work));
}

std::vector<Gpu::Area> DesktopDevice::DrawSystemViews() { return adOverlay->Draw(Gpu(), ads->Placeholders()); }

std::string DesktopDevice::Version() const { return RADEVER_VERSION; }

void DesktopDevice::InstallStandIns(const Locale& locale) {
  DefineAndroidClasses(java, Window(), locale);
  ads = std::make_unique<StandInAds>(java, Window(), *settings);
  adOverlay = std::make_unique<AdOverlay>();
}

}  // namespace radever::platform
