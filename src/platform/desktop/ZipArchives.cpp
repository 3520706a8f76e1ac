/*
 * Unpacks a zip held in memory into an Archive, under limits on the number of entries and on the
 * total size. Unpack opens the bytes, then reads the entries in order, each with what the earlier
 * ones left of the byte budget. Any fault ends in an exception from Reject, so no partial archive
 * is returned.
 */
#include "platform/desktop/ZipArchives.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

using Zip = Owned<zip_t, zip_discard>;

[[noreturn]] void Reject(std::string_view fault) {
  throw std::runtime_error(fmt::format("The archive cannot be opened: {}", fault));
}

Zip Open(std::string_view bytes) {
  // The library would take no bytes at all for a zip without files.
  if (bytes.empty()) Reject("it is empty");
  // The zero tells libzip not to free the buffer. It reads from the caller's bytes directly, so
  // they must outlive the Zip.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Zip zip(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (!zip) {
    // Opening takes over the source only when it succeeds; after a failure it must be freed here.
    zip_source_free(source);
    Reject("it is not a whole zip file");
  }
  return zip;
}

std::string ReadEntry(const Zip& zip, zip_uint64_t index, std::size_t maxBytes) {
  const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(zip.get(), index, 0));
  if (!entry) Reject(zip_strerror(zip.get()));
  std::string bytes;
  std::array<char, std::size_t{32} * 1024> block;
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    if (count < 0) Reject(zip_file_strerror(entry.get()));
    bytes.append(block.data(), static_cast<std::size_t>(count));
    // Tested after each block, so the text overshoots the limit by at most one block of 32 KiB
    // before it is refused. Exactly maxBytes is still accepted.
    if (bytes.size() > maxBytes) Reject("it unpacks to more bytes than allowed");
  }
  return bytes;
}

}  // namespace

Archive ZipArchives::Unpack(std::string_view bytes, ArchiveLimits limits) const {
  const Zip zip = Open(bytes);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
  // Folder entries count towards this limit too, although they are skipped below.
  if (count > limits.maxFiles) Reject("it holds more files than allowed");

  Archive archive;
  std::size_t bytesLeft = limits.maxBytes;
  for (zip_uint64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(zip.get(), index, 0);
    if (!name) Reject(zip_strerror(zip.get()));
    if (std::string_view(name).ends_with('/')) continue;
    std::string content = ReadEntry(zip, index, bytesLeft);
    // Cannot wrap below zero, because ReadEntry rejects content larger than bytesLeft. With a
    // limit of 100 and a first entry of 60, the next may hold 40.
    bytesLeft -= content.size();
    archive.emplace(name, std::move(content));
  }
  return archive;
}

}  // namespace radever::platform
