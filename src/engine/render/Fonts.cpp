/*
 * Shapes paragraphs through a bounded cache and counts changes of the settings. Installing
 * settings or a language raises the revision and marks the scene changed. The cache outlives both,
 * because its key holds the language and `Shape` reads no other setting.
 */
#include "engine/render/Fonts.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace radever {
namespace {

// Counters and clocks make new paragraphs for ever.
constexpr std::size_t RememberedParagraphs = 1024;

}  // namespace

Fonts& Fonts::Current() { return Engine::Current().Fonts(); }

void Fonts::Install(TextSettings newSettings) {
  settings = std::move(newSettings);
  ++revision;
  Scene::MarkChanged();
}

void Fonts::SetLanguage(std::string tag) {
  settings.language = std::move(tag);
  ++revision;
  Scene::MarkChanged();
}

bool Fonts::HasGlyphs(std::string_view text) { return Shape({.text = text})->missingGlyphs == 0; }

std::shared_ptr<const Fonts::Shaped> Fonts::Shape(platform::Typesetter::Paragraph paragraph) {
  if (paragraph.language.empty()) paragraph.language = settings.language;
  // Callers keep what they hold, as results are shared. Clearing must come before the reference
  // into the map is taken, or it would dangle.
  if (recent.size() >= RememberedParagraphs) recent.clear();
  auto& shaped =
      recent[Key{paragraph.text, paragraph.typeface, paragraph.language, paragraph.wrapWidth, paragraph.breakWords}];
  if (!shaped) shaped = std::make_shared<const Shaped>(typesetter.Shape(paragraph));
  return shaped;
}

}  // namespace radever
