#pragma once

#include <string>
#include <utility>
#include <vector>

/// A zip of the files as they are, without compression, as a packer of bundles could write it.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files);
