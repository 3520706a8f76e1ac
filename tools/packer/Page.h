#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace radever::packer {

/// Where a sprite's top left pixel lies on its page.
struct Placement {
  const Drawing* drawing = nullptr;
  int x = 0, y = 0;
};

/// One picture of an atlas.
struct Page {
  /// Relative to the output folder. It holds a hash of the content, so a file that exists is up to date.
  std::string file;
  int width = 0, height = 0;
  /// How far each sprite's edge pixels are repeated around it, so that no mipmap mixes neighbours.
  int gutter = 0;
  std::vector<Placement> placements;
};

/// A page that is exactly one drawing.
Page PageOf(const Drawing& drawing);

/// Arranges the drawings, which must outlive the pages, by atlas. Equal drawings give equal pages.
std::vector<Page> LayOutPages(const std::vector<Drawing>& drawings);

}  // namespace radever::packer
