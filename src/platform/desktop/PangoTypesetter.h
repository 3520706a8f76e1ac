#pragma once

#include <memory>

#include "platform/Typesetter.h"

namespace radever::platform {

/// The typesetter on Pango, with the bold Noto fonts of the system.
class PangoTypesetter final : public Typesetter {
 public:
  PangoTypesetter();
  ~PangoTypesetter() override;

  Shaped Shape(const Paragraph& paragraph) override;
  GlyphPicture Rasterize(GlyphId glyph, float pixelsPerEm, float outlinePixels) override;

 private:
  struct Library;
  std::unique_ptr<Library> library;
};

}  // namespace radever::platform
