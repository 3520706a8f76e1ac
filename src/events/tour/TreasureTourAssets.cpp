/*
 * Turns a loaded bundle into a week's sprites and localized texts. The constructor picks sprites
 * from the atlas by name, then reads one text table per language; without an atlas it stops early
 * and both stay empty. Text lookups use only the stored tables, so they go on working after
 * Dispose, which drops just the sprites.
 */
#include "events/tour/TreasureTourAssets.h"

#include <fmt/args.h>

#include <cctype>

#include "engine/assets/AssetBundle.h"
#include "engine/render/Fonts.h"
#include "framework/json/JsonSerializer.h"
#include "platform/Log.h"
#include "player/localization/FormatText.h"
#include "player/localization/LanguageEnum.h"

namespace radever {
namespace {

// Names count from 0, so "medal" with 3 asks for medal_0 to medal_2. Empty results keep their
// slots, and the index stays equal to the number.
std::vector<Sprite> Numbered(const SpriteAtlas& atlas, std::string_view prefix, int count) {
  std::vector<Sprite> sprites;
  // A negative count would turn into a huge size in the cast.
  sprites.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) sprites.push_back(atlas.GetSprite(fmt::format("{}_{}", prefix, i)));
  return sprites;
}

// Closes the gaps, so an index no longer tells the number in the name: without sticker_1,
// sticker_2 moves to index 1.
std::vector<Sprite> Present(std::vector<Sprite> sprites) {
  std::erase_if(sprites, [](const Sprite& sprite) { return !sprite; });
  return sprites;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

TreasureTourAssets::TreasureTourAssets(const AssetBundle& bundle) {
  if (!bundle.atlas) {
    Log::Error("Failed to load Duduvoru Ziro SpriteAtlas.");
    return;
  }
  const SpriteAtlas& atlas = *bundle.atlas;
  front = atlas.GetSprite("front");
  btmBg = atlas.GetSprite("btm_bg");
  homeBtn = atlas.GetSprite("home_btn");
  newPopBg = atlas.GetSprite("new_pop_bg");
  stickers = Present(Numbered(atlas, "sticker", 4));
  // Not passed through Present, since medals are looked up by id and a gap must not shift the
  // later ones.
  medals = Numbered(atlas, "medal", 3);
  frontPreviews = Present(Numbered(atlas, "front_preview", 2));
  ReadTexts(bundle);
}

void TreasureTourAssets::ReadTexts(const AssetBundle& bundle) {
  for (int index = 0; index < LanguageCount; ++index) {
    const auto language = static_cast<LanguageEnum>(index);
    const auto asset = std::ranges::find_if(
        bundle.textAssets, [&](const TextAsset& text) { return EqualIgnoringCase(text.name, NameOf(language)); });
    if (asset == bundle.textAssets.end()) continue;
    // Caught per language, so one malformed table is logged and the others still load.
    try {
      auto texts = FromJsonText<Texts>(asset->text);
      if (!texts.empty()) localization[language] = std::move(texts);
    } catch (const JsonError& failure) {
      Log::Error("Failed to deserialize localization for {}: {}", NameOf(language), failure.what());
    }
  }
}

std::string TreasureTourAssets::GetLocalizedText(std::string_view key, LanguageEnum language,
                                                 const std::vector<std::string>& args) const {
  const auto texts = localization.find(language);
  if (texts == localization.end() || !texts->second.contains(key)) return std::string{key};
  const std::string& text = texts->second.find(key)->second;
  // Without arguments the text skips formatting, so braces in it stay as written.
  if (args.empty()) return text;

  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  return FormatText(text, store);
}

std::string TreasureTourAssets::GetLocalizedTextFallbackEnglish(std::string_view key, LanguageEnum language,
                                                                const std::vector<std::string>& args) const {
  std::string text = GetLocalizedText(key, language, args);
  // Tests the finished text, arguments included, so a single glyph the font lacks switches the
  // whole text to English.
  return Fonts::Current().HasGlyphs(text) ? text : GetLocalizedText(key, LanguageEnum::English, args);
}

void TreasureTourAssets::Dispose() {
  front = btmBg = homeBtn = newPopBg = {};
  stickers = medals = frontPreviews = {};
}

}  // namespace radever
