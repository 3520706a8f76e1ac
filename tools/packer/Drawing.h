#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace radever::packer {

/// One sprite before it is drawn. Its `svg` stands alone: equal texts give equal pixels.
struct Drawing {
  std::string address;
  std::string atlas;
  /// When set, the picture goes to this file of the output folder and into no atlas.
  std::string file;
  std::string svg;
  /// In canvas units.
  double width = 0, height = 0;
  /// Left, top, right and bottom in canvas units; empty unless the sprite is nine-sliced.
  std::vector<double> border;
  int pixelWidth = 0, pixelHeight = 0;
};

/// Reads every SVG file and runs every generator in the folders of `art`; the result is sorted by address.
/// `library` is the folder with shared.svg and the Python modules that generators import.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& art, const std::filesystem::path& library);

}  // namespace radever::packer
