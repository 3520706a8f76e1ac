// A weekly bundle, as it comes from the server or the cache: any bytes as a zip. Whatever it holds, unpacking and
// reading it must not crash or run over its limits, and the week's texts must format whatever their placeholders.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Machine.h"
#include "engine/assets/AssetBundle.h"
#include "events/tour/TreasureTourAssets.h"
#include "platform/Log.h"
#include "player/localization/LanguageEnum.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace radever;
  const Log::Capture quiet;
  std::optional<AssetBundle> bundle;
  try {
    bundle = AssetBundle::Load(Machine::Device(), {reinterpret_cast<const char*>(data), size});
  } catch (const std::exception&) {
    return 0;  // The bundle counts as damaged and is fetched again.
  }
  const TreasureTourAssets week(*bundle);
  for (int index = 0; index < LanguageCount; ++index) {
    const auto language = static_cast<LanguageEnum>(index);
    week.GetLocalizedText("tt_title", language);
    week.GetLocalizedText("tt_desc", language, {"3", "Radever"});
  }
  return 0;
}
