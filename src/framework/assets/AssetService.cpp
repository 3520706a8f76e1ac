/*
 * Readies the asset catalogue first, since the text settings installed into the fonts are loaded
 * through it.
 */
#include "framework/assets/AssetService.h"

#include "engine/render/Fonts.h"

namespace radever {

void AssetService::Init() {
  Source().Initialize();
  Fonts::Current().Install(Load<TextSettings>(TextSettings::Address));
}

Task<Template> AssetService::LoadTemplateAsync(std::string path) {
  co_await NextFrame();
  co_return LoadTemplate(path);
}

}  // namespace radever
