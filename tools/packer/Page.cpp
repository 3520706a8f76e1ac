#include "Page.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <tuple>

#include "Support.h"
#include "engine/render/Mipmaps.h"

namespace radever::packer {
namespace {

constexpr int PageSize = 2048;
constexpr int Gutter = 4;
/// Cells start on multiples of this, so that the first three mipmaps keep them apart.
constexpr int Grid = 8;
/// A picture with more pixels than this is loaded only when it is itself needed.
constexpr int LargeArea = 1024 * 1024;
/// Raise it when the same drawings are to give other files than before.
constexpr int PainterVersion = 2;

int Cell(int pixels) { return (pixels + 2 * Gutter + Grid - 1) / Grid * Grid; }

bool NeedsOwnPage(const Drawing& drawing) {
  return drawing.pixelWidth * drawing.pixelHeight > LargeArea ||
         Cell(std::max(drawing.pixelWidth, drawing.pixelHeight)) > PageSize;
}

/// A width that makes a small atlas roughly square instead of one long and half-empty shelf.
int ShelfWidth(const std::vector<const Drawing*>& drawings) {
  double area = 0;
  int widest = 0;
  for (const Drawing* drawing : drawings) {
    area += Cell(drawing->pixelWidth) * Cell(drawing->pixelHeight);
    widest = std::max(widest, Cell(drawing->pixelWidth));
  }
  return std::clamp(static_cast<int>(1.3 * std::sqrt(area)), widest, PageSize);
}

/// Fills shelves from the top, tallest sprites first.
std::vector<Page> Shelve(std::vector<const Drawing*> drawings) {
  std::ranges::sort(drawings, [](const Drawing* a, const Drawing* b) {
    return std::tie(b->pixelHeight, a->address) < std::tie(a->pixelHeight, b->address);
  });
  const int shelfWidth = ShelfWidth(drawings);
  std::vector<Page> pages;
  int x = 0, y = 0;
  for (const Drawing* drawing : drawings) {
    const int width = Cell(drawing->pixelWidth), height = Cell(drawing->pixelHeight);
    if (x + width > shelfWidth) {
      x = 0;
      y = pages.back().height;
    }
    if (pages.empty() || y + height > PageSize) {
      pages.push_back({.gutter = Gutter});
      x = y = 0;
    }
    Page& page = pages.back();
    page.placements.push_back({drawing, x + Gutter, y + Gutter});
    x += width;
    page.width = std::max(page.width, x);
    page.height = std::max(page.height, y + height);
  }
  return pages;
}

/// The halving's version is in it too, so that a page's first mipmap is made again when the game makes it otherwise.
std::string FileName(const std::string& atlas, const Page& page) {
  std::string content = fmt::format("{} {} {}x{}", PainterVersion, MipmapsVersion, page.width, page.height);
  for (const auto& [drawing, x, y] : page.placements) {
    content += fmt::format(" {},{} {}x{} {}", x, y, drawing->pixelWidth, drawing->pixelHeight, drawing->svg);
  }
  const Owned<char, g_free> hash{g_compute_checksum_for_string(G_CHECKSUM_MD5, content.c_str(), -1)};
  return fmt::format("atlases/{}-{:.12}.png", atlas, hash.get());
}

}  // namespace

Page PageOf(const Drawing& drawing) {
  return {.file = drawing.file, .width = drawing.pixelWidth, .height = drawing.pixelHeight, .placements = {{&drawing}}};
}

std::vector<Page> LayOutPages(const std::vector<Drawing>& drawings) {
  std::vector<Page> pages;
  std::map<std::string, std::vector<const Drawing*>> atlases;
  for (const Drawing& drawing : drawings) {
    if (!drawing.file.empty()) continue;
    if (NeedsOwnPage(drawing)) {
      pages.push_back(PageOf(drawing));
    } else {
      atlases[drawing.atlas].push_back(&drawing);
    }
  }
  for (const auto& [name, members] : atlases) std::ranges::move(Shelve(members), std::back_inserter(pages));
  for (Page& page : pages) page.file = FileName(page.placements.front().drawing->atlas, page);
  return pages;
}

}  // namespace radever::packer
