// A weekly bundle, as it comes from the server or the cache. Whatever it holds, unpacking and reading it must not crash
// or run over its limits, and the week's texts must format whatever their placeholders.
//
// The input is a zip as it stands, or, to reach past the checksums of a zip into its files, a list of files that is
// zipped here first:
//
//     @@ sprites.json
//     {"pages": …}
//     @@ texts/English.json
//     …

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Machine.h"
#include "StoredZip.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Texture.h"
#include "events/tour/TreasureTourAssets.h"
#include "platform/Log.h"
#include "player/localization/LanguageEnum.h"

namespace {

constexpr std::string_view FileMark = "@@ ";
constexpr std::string_view NextFile = "\n@@ ";

std::string Zipped(std::string_view list) {
  std::vector<std::pair<std::string, std::string>> files;
  for (list.remove_prefix(FileMark.size()); !list.empty();) {
    const std::size_t end = std::min(list.find(NextFile), list.size());
    const std::string_view file = list.substr(0, end);
    const std::size_t nameEnd = std::min(file.find('\n'), file.size());
    files.emplace_back(file.substr(0, nameEnd), file.substr(std::min(nameEnd + 1, file.size())));
    list.remove_prefix(std::min(end + NextFile.size(), list.size()));
  }
  return StoredZip(files);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace radever;
  const Log::Capture quiet;
  const std::string_view input{reinterpret_cast<const char*>(data), size};
  const std::string zip = input.starts_with(FileMark) ? Zipped(input) : std::string{input};
  std::optional<AssetBundle> bundle;
  try {
    bundle = AssetBundle::Load(Machine::Device(), zip);
  } catch (const std::exception&) {
    return 0;  // The bundle counts as damaged and is fetched again.
  }
  const TreasureTourAssets week(*bundle);
  // Pages are decoded when they are first drawn: read each here as a drawing would.
  for (const Sprite& sprite : {week.front, week.btmBg, week.homeBtn, week.newPopBg}) {
    if (const auto& page = sprite.GetTexture()) page->Prefetch([](std::function<void()> work) { work(); });
  }
  for (int index = 0; index < LanguageCount; ++index) {
    const auto language = static_cast<LanguageEnum>(index);
    week.GetLocalizedText("tt_title", language);
    week.GetLocalizedText("tt_desc", language, {"3", "Radever"});
  }
  return 0;
}
