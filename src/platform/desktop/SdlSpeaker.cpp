#include "platform/desktop/SdlSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

void Decode(const std::string& name, const std::string& file, PcmClip& clip) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(stream, SDL_TRUE)); chunk) {
    const auto samples = AsSamples(chunk->abuf, chunk->alen);
    clip.samples.assign(samples.begin(), samples.end());
  } else {
    Log::Error("The sound {} cannot be decoded: {}", name, Mix_GetError());
  }
  // SDL frees its error text by itself only on threads of its own making.
  SDL_TLSCleanup();
  clip.ready = true;
}

/// A stream brought to the mixer's rate by the library's own resampler, the one that converts what is decoded whole.
class AtMixerRate final : public FrameSource {
 public:
  explicit AtMixerRate(std::unique_ptr<VorbisStream> stream)
      : stream(std::move(stream)),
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
    flushed = false;
  }

 private:
  std::unique_ptr<VorbisStream> stream;
  Owned<SDL_AudioStream, SDL_FreeAudioStream> converter;
  bool flushed = false;
};

/// Music: Ogg Vorbis stays compressed and is decoded as it plays, by each voice for itself; anything else is decoded
/// whole.
struct MusicClip final : MixerClip {
  std::string file;
  bool streams = false;
  PcmClip whole;

  std::unique_ptr<FrameSource> Open() const override {
    if (streams) {
      if (auto stream = VorbisStream::Open(file)) return std::make_unique<AtMixerRate>(std::move(stream));
    }
    return whole.Open();
  }
};

void Prepare(const std::string& name, MusicClip& clip) {
  clip.streams = VorbisStream::Open(clip.file) != nullptr;
  if (!clip.streams) {
    Decode(name, clip.file, clip.whole);
    std::string{}.swap(clip.file);
  }
  clip.ready = true;
}

void Fill(void* mixer, Uint8* bytes, int count) {
  static_cast<Mixer*>(mixer)->Render(AsSamples(bytes, static_cast<std::size_t>(count)));
}

}  // namespace

SdlSpeaker::SdlSpeaker() {
  if (Mix_OpenAudioDevice(Mixer::Rate, AUDIO_S16SYS, Mixer::Channels, BufferFrames, nullptr, 0) != 0) {
    throw std::runtime_error(Mix_GetError());
  }
  // The codec is loaded now: the decoding threads would race to do it.
  Mix_Init(MIX_INIT_OGG);
  Mix_HookMusic(Fill, &mixer);
}

SdlSpeaker::~SdlSpeaker() {
  decoders.Settle();
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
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
