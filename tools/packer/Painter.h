#pragma once

#include <filesystem>

#include "Page.h"

namespace radever::packer {

/// Draws the page to a PNG file with straight alpha, and with `withHalf` its first mipmap beside it
/// (`HalfPageFile`). Each file appears whole or not at all. Safe on any thread.
void PaintPage(const Page& page, const std::filesystem::path& file, bool withHalf);

}  // namespace radever::packer
