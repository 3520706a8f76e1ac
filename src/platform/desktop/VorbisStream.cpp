/*
 * Feeds an Ogg Vorbis file held in memory to libvorbisfile and turns its samples into interleaved
 * stereo. Open binds a Cursor over the bytes to the decoder through four callbacks, and Read then
 * pulls blocks through it until the caller's span is full or the stream ends. The cursor position
 * and the library's own state move together, so a stream serves one reader at a time.
 */
#include "platform/desktop/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

namespace radever::platform {
namespace {

/// The file, as the decoder reads it.
struct Cursor {
  std::string_view bytes;
  std::size_t at = 0;
};

std::size_t ReadBytes(void* to, std::size_t size, std::size_t count, void* source) {
  auto& cursor = *static_cast<Cursor*>(source);
  // Only whole items are handed over, as fread would do: with 10 bytes left and a size of 4, at
  // most 2 items are copied and the cursor moves by 8. A size of zero is caught first, because it
  // would divide by zero.
  const std::size_t items = size == 0 ? 0 : std::min(count, (cursor.bytes.size() - cursor.at) / size);
  std::memcpy(to, cursor.bytes.data() + cursor.at, items * size);
  cursor.at += items * size;
  return items;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  auto& cursor = *static_cast<Cursor*>(source);
  const auto size = static_cast<ogg_int64_t>(cursor.bytes.size());
  const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(cursor.at) : size;
  // The target must lie within the file, its end included. At 40 of 100 bytes, SEEK_CUR accepts
  // offsets from -40 to 60. Comparing before adding avoids overflow with a huge offset, and a
  // refused seek leaves the cursor where it was.
  if (offset < -from || offset > size - from) return -1;
  cursor.at = static_cast<std::size_t>(from + offset);
  return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<Cursor*>(source)->at); }

// There is no close callback, since the cursor only views bytes that it does not own.
constexpr ov_callbacks FromMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

}  // namespace

// The library keeps a pointer to cursor, so a Decoder must stay at one address after opening.
// Handing over the unique_ptr that holds it does not move it.
struct VorbisStream::Decoder {
  Cursor cursor;
  OggVorbis_File file{};
  std::vector<std::int16_t> block;  ///< Samples in the file's own channels.

  ~Decoder() { ov_clear(&file); }
};

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view file) {
  auto decoder = std::make_unique<Decoder>();
  decoder->cursor.bytes = file;
  // A failed open clears the file itself, and clearing it once more does no harm.
  if (ov_open_callbacks(&decoder->cursor, &decoder->file, nullptr, 0, FromMemory) != 0) return nullptr;
  return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(decoder)));
}

VorbisStream::VorbisStream(std::unique_ptr<Decoder> decoder) : decoder(std::move(decoder)) {}

VorbisStream::~VorbisStream() = default;

int VorbisStream::Rate() const { return static_cast<int>(ov_info(&decoder->file, -1)->rate); }

std::size_t VorbisStream::Read(std::span<std::int16_t> out) {
  constexpr int BigEndian = std::endian::native == std::endian::big;
  std::size_t written = 0;
  while (out.size() - written >= Mixer::Channels) {
    // Asked again on each pass, because a chained file may change its number of channels between
    // links.
    const int channels = ov_info(&decoder->file, -1)->channels;
    // Mono plays on both sides; of more channels, the front left and right are kept, in Vorbis's order of channels.
    const int right = channels == 1 ? 0 : channels == 2 || channels == 4 ? 1 : 2;
    auto& block = decoder->block;
    // Sized so that the decoded frames cannot overrun out. With room for 4096 stereo samples, a
    // file of 6 channels gets 2048 * 6 = 12288 samples.
    block.resize((out.size() - written) / Mixer::Channels * static_cast<std::size_t>(channels));
    int link = 0;
    const long bytes = ov_read(&decoder->file, reinterpret_cast<char*>(block.data()),
                               static_cast<int>(block.size() * sizeof(std::int16_t)), BigEndian, 2, 1, &link);
    // A hole is a gap in the data, after which decoding can go on. Zero is the end of the stream
    // and other negative values are errors; both stop the loop, so the caller gets a short count.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    // ov_read may give less than was asked for, hence the outer loop. For 6 channels, 1200 bytes
    // are 600 samples or 100 frames.
    const auto frames = static_cast<std::size_t>(bytes) / sizeof(std::int16_t) / static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
      out[written++] = block[frame * channels];
      out[written++] = block[frame * channels + right];
    }
  }
  return written;
}

void VorbisStream::Rewind() { ov_pcm_seek(&decoder->file, 0); }

}  // namespace radever::platform
