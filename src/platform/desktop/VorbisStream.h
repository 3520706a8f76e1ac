#pragma once

#include <memory>
#include <string_view>

#include "platform/desktop/Mixer.h"

namespace radever::platform {

/// Decodes an Ogg Vorbis file in memory as it is read, a block at a time, as stereo. The file must outlive it.
class VorbisStream final : public FrameSource {
 public:
  /// Null when the bytes are not Ogg Vorbis.
  static std::unique_ptr<VorbisStream> Open(std::string_view file);
  ~VorbisStream() override;

  int Rate() const;
  std::size_t Read(std::span<std::int16_t> out) override;
  void Rewind() override;

 private:
  struct Decoder;

  explicit VorbisStream(std::unique_ptr<Decoder> decoder);

  std::unique_ptr<Decoder> decoder;
};

}  // namespace radever::platform
