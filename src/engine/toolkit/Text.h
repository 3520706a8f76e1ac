#pragma once

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/Layout.h"

namespace radever {

/// A text set in its node's rectangle. It is shaped only when it is drawn or asked about, so changing it is cheap.
class Text : public Graphic, public LayoutSource {
 public:
  struct Options {
    std::string text;
    TextStyle style;
    Color color;
    bool raycastTarget = false;
  };

  Text();
  explicit Text(Options options);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  const TextStyle& Style() const { return style; }
  void SetStyle(TextStyle value);

  /// As it is set now.
  const TextLayout& Layout() const;
  bool IsClipped() const { return Layout().IsClipped(); }
  int MissingGlyphs() const { return Layout().MissingGlyphs(); }
  /// At its full size, without wrapping.
  float PreferredWidth() const;
  /// At its present width.
  float PreferredHeight() const;

  LayoutSize Measure(Axis axis) override;

 protected:
  void OnEnable() override;
  void OnRectChanged() override;

 private:
  void Populate(Mesh& mesh) override;
  void BeforeDraw() override;
  void Invalidate();

  std::string text;
  TextStyle style;
  mutable std::optional<TextLayout> typeset;
  mutable std::optional<float> preferredWidth;
  mutable std::optional<float> preferredHeight;
};

}  // namespace radever
