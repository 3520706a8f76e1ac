#pragma once

#include <string>

namespace radever {

/// A text file of the catalogue or of a bundle. One that failed to load has no name and is false.
struct TextAsset {
  std::string name;  ///< The file's name without folder and extension.
  std::string text;

  explicit operator bool() const { return !name.empty(); }
};

}  // namespace radever
