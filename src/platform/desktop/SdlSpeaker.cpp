#include "platform/desktop/SdlSpeaker.h"

#include <SDL.h>

#include <array>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/VorbisStream.h"

namespace radever::platform {
namespace {

constexpr int BufferFrames = 768;
/// Files above this size are music. They get a thread of their own, so that a click never waits behind one.
constexpr std::size_t MaxEffectBytes = std::size_t{128} * 1024;

std::span<std::int16_t> AsSamples(Uint8* bytes, std::size_t count) {
  return {reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)};
}

/// A stream brought to the mixer's rate by the library's own resampler, the one that converts what is decoded whole.
class AtMixerRate final : public FrameSource {
 public:
  /// A looping one goes on from the file's end to its start, the resampler running through, so the seam is seamless.
  AtMixerRate(std::unique_ptr<VorbisStream> stream, bool loop)
      : stream(std::move(stream)),
        loop(loop),
        converter(SDL_NewAudioStream(AUDIO_S16SYS, Mixer::Channels, this->stream->Rate(), AUDIO_S16SYS, Mixer::Channels,
                                     Mixer::Rate)) {}

  std::size_t Read(std::span<std::int16_t> out) override {
    std::size_t written = 0;
    while (converter && written < out.size()) {
      const std::span rest = out.subspan(written);
      const int got = SDL_AudioStreamGet(converter.get(), rest.data(), static_cast<int>(rest.size_bytes()));
      if (got < 0) break;
      written += static_cast<std::size_t>(got) / sizeof(std::int16_t);
      if (written == out.size() || (flushed && got == 0)) break;
      if (flushed) continue;
      std::array<std::int16_t, std::size_t{1024} * Mixer::Channels> block{};
      const std::size_t read = stream->Read(block);
      // A stream that gives nothing just after it went back to its start has nothing to give.
      if (read == 0 && loop && !rewound) {
        stream->Rewind();
        rewound = true;
        continue;
      }
      rewound = false;
      // The resampler holds back a few frames until it is told that no more will come.
      if (read == 0) {
        SDL_AudioStreamFlush(converter.get());
        flushed = true;
      } else {
        SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(read * sizeof(std::int16_t)));
      }
    }
    return written;
  }

  void Rewind() override {
    stream->Rewind();
    if (converter) SDL_AudioStreamClear(converter.get());
    flushed = rewound = false;
  }

 private:
  std::unique_ptr<VorbisStream> stream;
  bool loop;
  Owned<SDL_AudioStream, SDL_FreeAudioStream> converter;
  bool flushed = false;
  bool rewound = false;
};

void ReportUndecodable(const std::string& name) {
  Log::Error("The sound {} cannot be decoded as Ogg Vorbis; pack it again from its source", name);
}

/// An effect, decoded whole at the mixer's rate.
void Decode(const std::string& name, const std::string& file, PcmClip& clip) {
  if (auto stream = VorbisStream::Open(file)) {
    AtMixerRate frames(std::move(stream), false);
    std::array<std::int16_t, std::size_t{4096} * Mixer::Channels> block{};
    for (std::size_t read = 0; (read = frames.Read(block)) > 0;) {
      clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(read));
    }
  } else {
    ReportUndecodable(name);
  }
  // SDL frees its error text by itself only on threads of its own making.
  SDL_TLSCleanup();
  clip.ready = true;
}

/// Music stays compressed and is decoded as it plays, by each voice for itself.
struct MusicClip final : MixerClip {
  std::string file;

  std::unique_ptr<FrameSource> Open(bool loop) const override {
    static const PcmClip silence;
    auto stream = VorbisStream::Open(file);
    if (!stream) return silence.Open(loop);
    return std::make_unique<AtMixerRate>(std::move(stream), loop);
  }
};

void Prepare(const std::string& name, MusicClip& clip) {
  if (!VorbisStream::Open(clip.file)) {
    ReportUndecodable(name);
    std::string{}.swap(clip.file);
  }
  clip.ready = true;
}

void Fill(void* mixer, Uint8* bytes, int count) {
  static_cast<Mixer*>(mixer)->Render(AsSamples(bytes, static_cast<std::size_t>(count)));
}

}  // namespace

SdlSpeaker::SdlSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  const SDL_AudioSpec wanted{.freq = Mixer::Rate,
                             .format = AUDIO_S16SYS,
                             .channels = Mixer::Channels,
                             .samples = BufferFrames,
                             .callback = Fill,
                             .userdata = &mixer};
  // SDL converts to whatever the device takes.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(reason);
  }
  SDL_PauseAudioDevice(device, 0);
}

SdlSpeaker::~SdlSpeaker() {
  decoders.Settle();
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundClip> SdlSpeaker::Load(std::string name, std::string file) {
  if (file.size() > MaxEffectBytes) {
    auto clip = std::make_shared<MusicClip>();
    clip->file = std::move(file);
    decoders.Post("music", [clip, name = std::move(name)] { Prepare(name, *clip); });
    return clip;
  }
  auto clip = std::make_shared<PcmClip>();
  decoders.Post("effects", [clip, name = std::move(name), file = std::move(file)] { Decode(name, file, *clip); });
  return clip;
}

std::unique_ptr<Voice> SdlSpeaker::Play(std::shared_ptr<SoundClip> clip, VoiceSettings settings) {
  return mixer.Play(std::static_pointer_cast<const MixerClip>(std::move(clip)), settings);
}

}  // namespace radever::platform
