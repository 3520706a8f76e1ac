#include "platform/desktop/SdlSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"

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
  auto clip = std::make_shared<PcmClip>();
  const std::string_view thread = file.size() > MaxEffectBytes ? "music" : "effects";
  decoders.Post(thread, [clip, name = std::move(name), file = std::move(file)] { Decode(name, file, *clip); });
  return clip;
}

std::unique_ptr<Voice> SdlSpeaker::Play(std::shared_ptr<SoundClip> clip, VoiceSettings settings) {
  return mixer.Play(std::static_pointer_cast<const PcmClip>(std::move(clip)), settings);
}

}  // namespace radever::platform
