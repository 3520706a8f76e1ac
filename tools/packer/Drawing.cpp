/*
 * Turns the art folder into a sorted list of sprites, each with its own complete SVG text.
 * ReadDrawings loads the shared definitions once, then reads the sources in parallel: an SVG file
 * as it is, a Python script by its output. A source is either one sprite or a sheet of several.
 * Sorting by address, which must be unique, keeps thread timing and folder order out of the
 * result.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <iterator>

#include "Support.h"
#include "Xml.h"

namespace radever::packer {
namespace {

namespace fs = std::filesystem;

/// Every GLES 3 device takes a texture of this size.
constexpr int LargestPicture = 2048;

// Copies up to the first zero byte, so it suits text and not binary files.
std::string ReadFile(const fs::path& path) {
  char* text = nullptr;
  GError* error = nullptr;
  if (!g_file_get_contents(path.c_str(), &text, nullptr, &error)) Throw(error);
  return Owned<char, g_free>{text}.get();
}

std::string RunGenerator(const fs::path& script, const fs::path& library) {
  // g_environ_setenv takes over the list it is given and may move it, so the list it returns is
  // the one to free.
  const Owned<char*, g_strfreev> environment{g_environ_setenv(g_get_environ(), "PYTHONPATH", library.c_str(), true)};
  // -B keeps Python from writing bytecode files beside the modules, and -Xutf8 makes its output
  // UTF-8 whatever the locale.
  std::array<const char*, 5> command{RADEVER_PYTHON, "-B", "-Xutf8", script.c_str(), nullptr};
  char* output = nullptr;
  int status = 0;
  GError* error = nullptr;
  if (!g_spawn_sync(nullptr, const_cast<char**>(command.data()), environment.get(), G_SPAWN_DEFAULT, nullptr, nullptr,
                    &output, nullptr, &status, &error)) {
    Throw(error);
  }
  // Owned before the status check, so that the output is freed if the script failed and Throw
  // leaves.
  const Owned<char, g_free> sheet{output};
  if (!g_spawn_check_wait_status(status, &error)) Throw(error);
  return sheet.get();
}

std::string SerializeAll(const std::vector<xmlNode*>& elements) {
  std::string text;
  for (xmlNode* element : elements) text += xml::Serialize(element);
  return text;
}

/// `element` is a sprite of a sheet, or the root of a file that is one sprite; `sheet` gives it defaults.
Drawing ReadDrawing(xmlNode* element, xmlNode* sheet, const fs::path& source, const std::string& definitions) {
  const auto box = xml::Numbers(element, "viewBox");
  if (box.size() != 4) throw std::runtime_error{"a sprite needs viewBox=\"x y width height\""};
  // The sprite's own density wins over the sheet's. A width of 85 at density 1.5 is 127.5, which
  // rounds to 128 pixels.
  const double density = xml::Number(element, "density", xml::Number(sheet, "density", 1));
  // Without attributes, art/ui/coin.svg gets the address coin and the atlas ui. Sprites of one
  // sheet need ids, or they would share the file's name. Turning off the aspect ratio lets the
  // picture fill its rounded pixel size exactly.
  const Drawing drawing{
      .address = xml::Attribute(element, "id").value_or(source.stem()),
      .atlas = xml::Attribute(element, "atlas").value_or(source.parent_path().filename()),
      .file = xml::Attribute(element, "file").value_or(""),
      .svg =
          fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none">{}{}</svg>)",
                      fmt::join(box, " "), definitions, SerializeAll(xml::Children(element))),
      .width = box[2],
      .height = box[3],
      .border = xml::Numbers(element, "border"),
      .pixelWidth = static_cast<int>(std::lround(box[2] * density)),
      .pixelHeight = static_cast<int>(std::lround(box[3] * density))};
  if (!drawing.border.empty() && drawing.border.size() != 4) {
    throw std::runtime_error{drawing.address + " needs border=\"left top right bottom\""};
  }
  const auto [shorter, longer] = std::minmax(drawing.pixelWidth, drawing.pixelHeight);
  // A side under half a pixel rounds to 0 and is refused here.
  if (shorter < 1 || longer > LargestPicture) {
    throw std::runtime_error{fmt::format("{} must be 1 to {} pixels each way", drawing.address, LargestPicture)};
  }
  return drawing;
}

std::vector<Drawing> ReadSource(const fs::path& source, const fs::path& library, const std::string& shared) {
  // The document owns the nodes. Drawings keep text and numbers alone, so they can outlive it.
  const auto document = xml::Parse(source.extension() == ".py" ? RunGenerator(source, library) : ReadFile(source));
  xmlNode* root = xmlDocGetRootElement(document.get());
  if (xml::Attribute(root, "viewBox")) return {ReadDrawing(root, root, source, shared)};

  std::vector<xmlNode*> sprites, definitions;
  // Whatever is not a sprite goes into every sprite of the sheet, wherever it stands. Changing one
  // definition thus changes all their SVG texts, and with them the hashes in the names of their
  // atlas pages.
  for (xmlNode* child : xml::Children(root)) (xml::Name(child) == "sprite" ? sprites : definitions).push_back(child);
  const std::string common = shared + SerializeAll(definitions);
  std::vector<Drawing> drawings;
  drawings.reserve(sprites.size());
  for (xmlNode* sprite : sprites) drawings.push_back(ReadDrawing(sprite, root, source, common));
  return drawings;
}

std::vector<fs::path> FindSources(const fs::path& art) {
  std::vector<fs::path> sources;
  for (const fs::path& path : fs::recursive_directory_iterator{art}) {
    // Files directly in the art folder are skipped. Deeper down, the innermost folder names the
    // atlas.
    const bool inAtlasFolder = path.parent_path() != art;
    if (inAtlasFolder && (path.extension() == ".svg" || path.extension() == ".py")) sources.push_back(path);
  }
  return sources;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& art, const fs::path& library) {
  const std::string shared = Regarding(library / "shared.svg", [&] {
    const auto document = xml::Parse(ReadFile(library / "shared.svg"));
    return SerializeAll(xml::Children(xmlDocGetRootElement(document.get())));
  });
  const auto sources = FindSources(art);
  // Sized beforehand, so that each thread fills its own slot and needs no lock.
  std::vector<std::vector<Drawing>> sheets(sources.size());
  ParallelFor(sources.size(), [&](std::size_t i) {
    sheets[i] = Regarding(sources[i], [&] { return ReadSource(sources[i], library, shared); });
  });

  std::vector<Drawing> drawings;
  for (auto& sheet : sheets) std::ranges::move(sheet, std::back_inserter(drawings));
  std::ranges::sort(drawings, {}, &Drawing::address);
  // Equal addresses are neighbours after the sort, so comparing adjacent ones finds every clash,
  // also between different atlases.
  if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::address); twin != drawings.end()) {
    throw std::runtime_error{fmt::format("the sprite {} is in both {} and {}; rename one", twin->address, twin->atlas,
                                         std::next(twin)->atlas)};
  }
  return drawings;
}

}  // namespace radever::packer
