// A text of the game, a translator's or a week's: any bytes, with colour tags and numbered placeholders. Whatever it
// holds, it must be formatted, set in a box and drawn without a crash, and its tags must describe the text that shows.

#include <fmt/args.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Expect.h"
#include "Machine.h"
#include "engine/render/Markup.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include "platform/Log.h"
#include "player/localization/FormatText.h"

namespace radever {
namespace {

// Longer texts only shape more slowly: the game has none.
constexpr std::size_t LongestText = 2048;

void CheckTags(std::string_view text, const Markup& markup) {
  Expect(markup.plain.size() <= text.size(), "the tags added text");
  if (text.find('<') == std::string_view::npos) Expect(markup.plain == text, "a text without tags changed");
  for (std::size_t next = 1; next < markup.changes.size(); ++next) {
    Expect(markup.changes[next - 1].offset <= markup.changes[next].offset, "the colour changes are out of order");
  }
  Expect(markup.changes.empty() || markup.changes.back().offset <= markup.plain.size(), "a colour starts past the end");
}

}  // namespace
}  // namespace radever

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace radever;
  if (size < 1 || size > LongestText) return 0;
  const Log::Capture quiet;
  Machine::Device();

  // The first byte chooses the box: from a narrow label that must wrap and shrink to a wide paragraph.
  const float width = 40.f + static_cast<float>(data[0]) * 4;
  const std::string_view raw{reinterpret_cast<const char*>(data + 1), size - 1};

  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(std::string{"12"});
  args.push_back(std::string{"<color=#FFD54F>Radever</color>"});
  const std::string text = FormatText(raw, args);
  CheckTags(text, Markup::Parse(text));

  const Rect box{{0, 0}, {width, 200}};
  const TextLayout layout{text, {.size = 40, .minSize = 20, .colorTags = true}, box.size};
  Mesh mesh;
  layout.AddTo(mesh, box, 1);
  layout.CaretX(layout.PlainText().size() / 2, box);
  return 0;
}
