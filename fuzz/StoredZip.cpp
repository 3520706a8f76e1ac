#include "StoredZip.h"

#include <zlib.h>

#include <cstdint>

namespace {

constexpr std::uint16_t Version = 20;
constexpr std::uint16_t FirstDay = 0x21;  // 1 January 1980, the first day that a zip can name

void Put(std::string& out, std::uint32_t number, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(number >> (8 * i) & 0xFF);
}

/// What the local header and the central directory share, from the version needed to the length of the extra field.
void PutCommon(std::string& out, const std::string& name, const std::string& content) {
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
  Put(out, Version, 2);
  Put(out, 0, 2);  // flags
  Put(out, 0, 2);  // stored
  Put(out, 0, 2);  // time
  Put(out, FirstDay, 2);
  Put(out, static_cast<std::uint32_t>(crc), 4);
  Put(out, static_cast<std::uint32_t>(content.size()), 4);
  Put(out, static_cast<std::uint32_t>(content.size()), 4);
  Put(out, static_cast<std::uint32_t>(name.size()), 2);
  Put(out, 0, 2);
}

}  // namespace

std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string zip;
  std::string directory;
  for (const auto& [name, content] : files) {
    const auto offset = static_cast<std::uint32_t>(zip.size());
    Put(zip, 0x04034B50, 4);
    PutCommon(zip, name, content);
    zip += name;
    zip += content;

    Put(directory, 0x02014B50, 4);
    Put(directory, Version, 2);
    PutCommon(directory, name, content);
    Put(directory, 0, 2);  // comment
    Put(directory, 0, 2);  // disk
    Put(directory, 0, 2);  // internal attributes
    Put(directory, 0, 4);  // external attributes
    Put(directory, offset, 4);
    directory += name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  Put(zip, 0x06054B50, 4);
  Put(zip, 0, 2);
  Put(zip, 0, 2);
  Put(zip, static_cast<std::uint32_t>(files.size()), 2);
  Put(zip, static_cast<std::uint32_t>(files.size()), 2);
  Put(zip, static_cast<std::uint32_t>(directory.size()), 4);
  Put(zip, directoryOffset, 4);
  Put(zip, 0, 2);
  return zip;
}
