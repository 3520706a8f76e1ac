// Turns a folder of assets into what the game loads; docs/art.md describes the sources.

#include <fmt/format.h>
#include <libxml/parser.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "Painter.h"
#include "Support.h"
#include "engine/render/Mipmaps.h"

namespace radever::packer {
namespace {

namespace fs = std::filesystem;

void CopyAllButArt(const fs::path& source, const fs::path& output) {
  fs::create_directories(output);
  for (const fs::path& path : fs::directory_iterator{source}) {
    if (path.filename() == "art") continue;
    fs::copy(path, output / path.filename(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

std::string Catalogue(const std::vector<Page>& pages) {
  nlohmann::json files = nlohmann::json::array(), sizes = nlohmann::json::array(), sprites = nlohmann::json::object();
  for (const Page& page : pages) {
    for (const auto& [drawing, x, y] : page.placements) {
      auto& sprite = sprites[drawing->address];
      sprite = {{"page", files.size()},
                {"rect", {x, y, drawing->pixelWidth, drawing->pixelHeight}},
                {"size", {drawing->width, drawing->height}}};
      if (!drawing->border.empty()) sprite["border"] = drawing->border;
    }
    files.push_back(page.file);
    sizes.push_back({page.width, page.height});
  }
  // The sizes let the game lay out a page's sprites before it has read the page.
  return nlohmann::json{{"pages", files}, {"pageSizes", sizes}, {"sprites", sprites}}.dump();
}

/// The files of a page: the page, and its first mipmap where those are written.
std::vector<fs::path> FilesOf(const Page& page, const fs::path& output, bool halves) {
  std::vector<fs::path> files{output / page.file};
  if (halves) files.push_back(output / HalfPageFile(page.file));
  return files;
}

void RemoveOldPages(const std::vector<Page>& pages, const fs::path& output, bool halves) {
  if (!fs::exists(output / "atlases")) return;
  std::set<fs::path> kept;
  for (const Page& page : pages) std::ranges::move(FilesOf(page, output, halves), std::inserter(kept, kept.end()));
  for (const fs::path& path : fs::directory_iterator{output / "atlases"}) {
    if (!kept.contains(path)) fs::remove(path);
  }
}

void Pack(const fs::path& source, const fs::path& output, const fs::path& library, bool halves) {
  const auto drawings = ReadDrawings(source / "art", library);
  const auto pages = LayOutPages(drawings);

  std::vector<Page> due;
  std::ranges::copy_if(pages, std::back_inserter(due), [&](const Page& page) {
    return std::ranges::any_of(FilesOf(page, output, halves), [](const fs::path& file) { return !exists(file); });
  });
  for (const Drawing& drawing : drawings) {
    if (!drawing.file.empty()) due.push_back(PageOf(drawing));
  }
  // The largest go first, so that no core is left alone with one at the end.
  std::ranges::sort(due, std::greater{}, [](const Page& page) { return page.width * page.height; });
  // A picture that goes to a file of its own is no atlas page, and is drawn only at its own size.
  ParallelFor(due.size(), [&](std::size_t i) {
    PaintPage(due[i], output / due[i].file, halves && due[i].placements.front().drawing->file.empty());
  });

  CopyAllButArt(source, output);
  WriteFile(output / "sprites.json", Catalogue(pages));
  RemoveOldPages(pages, output, halves);
}

}  // namespace
}  // namespace radever::packer

int main(int argc, char** argv) {
  const bool halves = argc > 1 && std::string_view{argv[1]} == "--half-pages";
  if (argc != 4 + halves) {
    fmt::print(stderr,
               "usage: radever-packer [--half-pages] SOURCE OUTPUT LIBRARY\n"
               "Draws SOURCE/art to atlases in OUTPUT and copies the rest. LIBRARY holds shared.svg. --half-pages\n"
               "writes each page's first mipmap beside it, for the screens that show no more.\n");
    return 2;
  }
  try {
    xmlInitParser();
    radever::packer::Pack(argv[1 + halves], argv[2 + halves], argv[3 + halves], halves);
  } catch (const std::exception& error) {
    fmt::print(stderr, "radever-packer: {}\n", error.what());
    return 1;
  }
}
