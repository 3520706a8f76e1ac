#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/GlyphAtlas.h"
#include "platform/Typesetter.h"

namespace radever {

/// What all texts share. The catalogue holds the standard ones under `Address`.
struct TextSettings {
  static constexpr std::string_view Address = "TextSettings";

  std::string language = "en";  ///< The tag of the display language; it chooses among the forms of Han characters.
  float lineHeight = 1.25f;     ///< In ems. Lines of tall scripts move further apart where they would touch.
};

/// The fonts of the running game: its text settings, the glyph atlas, and a memory of recently shaped paragraphs.
class Fonts {
 public:
  using Shaped = platform::Typesetter::Shaped;

  Fonts(platform::Typesetter& typesetter, GlyphAtlas::ReadyAhead readyAhead)
      : typesetter{typesetter}, atlas{typesetter, std::move(readyAhead)} {}
  static Fonts& Current();

  const TextSettings& Settings() const { return settings; }
  /// Every `TextLayout` made before is then outdated.
  void Install(TextSettings newSettings);
  void SetLanguage(std::string tag);
  /// Changes with the settings.
  int Revision() const { return revision; }

  /// Whether the default font or one of its fallbacks can show every character.
  bool HasGlyphs(std::string_view text);
  /// A paragraph without a language is in the display language.
  std::shared_ptr<const Shaped> Shape(platform::Typesetter::Paragraph paragraph);
  GlyphAtlas& Atlas() { return atlas; }

 private:
  using Key = std::tuple<std::string, platform::Typesetter::Typeface, std::string, float, bool>;

  platform::Typesetter& typesetter;
  GlyphAtlas atlas;
  TextSettings settings;
  int revision = 0;
  std::map<Key, std::shared_ptr<const Shaped>> recent;
};

}  // namespace radever
