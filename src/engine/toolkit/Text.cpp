/*
 * Keeps a text and its style, and typesets them on demand into caches that the setters, a new
 * rectangle or an outdated layout clear. `Invalidate` drops what depends on the rectangle and asks
 * for a new mesh and layout pass; `Layout`, `PreferredWidth` and `PreferredHeight` fill the caches
 * again when next called.
 */
#include "engine/toolkit/Text.h"

#include "engine/scene/Node.h"

namespace radever {

Text::Text() : Text(Options{}) {}

Text::Text(Options options)
    : Graphic(options.color, options.raycastTarget), text(std::move(options.text)), style(std::move(options.style)) {}

void Text::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  // The preferred width depends on text and style but not on the rectangle, so it is cleared here
  // and not in `Invalidate`.
  preferredWidth.reset();
  Invalidate();
}

void Text::SetStyle(TextStyle value) {
  if (value == style) return;
  style = std::move(value);
  preferredWidth.reset();
  Invalidate();
}

const TextLayout& Text::Layout() const {
  // The reference returned lasts only until the next `Invalidate`, which destroys the layout.
  if (!typeset) typeset.emplace(text, style, GetNode().Size());
  return *typeset;
}

// Both are rounded up past the exact length, lest a box of just that size wrap or shrink the text by a rounding error.
float Text::PreferredWidth() const {
  if (!preferredWidth) preferredWidth = text.empty() ? 0 : std::ceil(TextLayout{text, style}.Size().x + 0.5f);
  return *preferredWidth;
}

float Text::PreferredHeight() const {
  const Vec2 column{GetNode().Size().x, TextLayout::Unbounded};
  if (!preferredHeight) preferredHeight = text.empty() ? 0 : std::ceil(TextLayout{text, style, column}.Size().y + 0.5f);
  return *preferredHeight;
}

LayoutSize Text::Measure(Axis axis) { return {.preferred = axis == AxisX ? PreferredWidth() : PreferredHeight()}; }

void Text::OnEnable() { layout::MarkDirty(GetNode()); }

void Text::OnRectChanged() { Invalidate(); }

void Text::Populate(Mesh& mesh) { Layout().AddTo(mesh, GetNode().LocalRect(), PixelsPerUnit()); }

void Text::BeforeDraw() {
  // An outdated layout makes the measured width stale as well, though text and style are
  // unchanged.
  if (!typeset || !typeset->IsOutdated()) return;
  preferredWidth.reset();
  Invalidate();
}

void Text::Invalidate() {
  typeset.reset();
  preferredHeight.reset();
  SetMeshDirty();
  if (IsRunning()) layout::MarkDirty(GetNode());
}

}  // namespace radever
