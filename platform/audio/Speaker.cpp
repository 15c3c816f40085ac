/*
 * Plays effects and one stream of music through a single SDL_mixer device. Effects are decoded
 * whole and kept for later plays, while music is streamed. On the device's thread, mix() scales
 * the music already in the buffer and adds the voices to it. voicesLock_ guards the voices, which
 * both threads touch; music_ and effects_ stay with the callers.
 */
#include "platform/audio/Speaker.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

// Nothing is copied, so the sound's bytes must outlive the reader.
SDL_RWops* readerOf(const Sound& sound) {
  return SDL_RWFromConstMem(sound.bytes()->data(), static_cast<int>(sound.bytes()->size()));
}

void logUndecodable(const Sound& sound) { logError(sound.source() + ": " + Mix_GetError()); }

}  // namespace

// The decoder reads from the sound's bytes, so it is declared last and destroyed first.
struct Speaker::Stream {
  Sound sound;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> decoder;
};

Speaker::Speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("No sound device", SDL_GetError());
  // Allowing no changes (the last 0) makes SDL convert for the hardware, so mix() can count on
  // 16-bit stereo.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw Error("No sound device", reason);
  }
  const auto postMix = [](void* speaker, Uint8* output, int size) {
    static_cast<Speaker*>(speaker)->mix({reinterpret_cast<std::int16_t*>(output), size / sizeof(std::int16_t)});
  };
  Mix_SetPostMix(postMix, this);
}

Speaker::~Speaker() {
  music_.reset();
  // The callback holds a bare pointer to this object, so it must go before the members do.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(int channel, const Sound& sound, Repeat repeat) {
  if (channel == Audio::kMusicChannel) return playMusic(sound, repeat);
  const Samples samples = decoded(sound);
  const std::lock_guard lock(voicesLock_);
  // Begins at the first sample, unpaused; only the gains carry over. Decoding comes before the
  // lock, so the device's thread doesn't wait for it.
  voices_[channel] = {.samples = samples, .repeat = repeat, .gains = voices_[channel].gains};
}

void Speaker::stop(int channel) {
  if (channel == Audio::kMusicChannel) return music_.reset();
  const std::lock_guard lock(voicesLock_);
  voices_[channel].samples = {};
}

void Speaker::setPaused(int channel, bool paused) {
  if (channel == Audio::kMusicChannel) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  const std::lock_guard lock(voicesLock_);
  voices_[channel].paused = paused;
}

void Speaker::setLevels(int channel, double volume, double pan) {
  const std::lock_guard lock(voicesLock_);
  // Pan lowers the far side and leaves the near one as it is: volume 0.8 with pan 0.5 gives 0.4
  // left and 0.8 right.
  voices_[channel].gains = {static_cast<float>(volume * std::min(1.0, 1 - pan)),
                            static_cast<float>(volume * std::min(1.0, 1 + pan))};
}

Speaker::Samples Speaker::decoded(const Sound& sound) {
  // Keyed by pointer, not contents. Entries are never removed and map nodes don't move, so the
  // voices' spans stay valid.
  const auto [entry, isNew] = effects_.try_emplace(sound.bytes());
  if (!isNew) return entry->second;
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(readerOf(sound), 1), Mix_FreeChunk);
  if (chunk) {
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    entry->second.assign(first, first + chunk->alen / sizeof(std::int16_t));
  } else {
    logUndecodable(sound);
  }
  return entry->second;
}

void Speaker::playMusic(const Sound& sound, Repeat repeat) {
  music_.reset();
  music_ = std::make_unique<Stream>(Stream{sound, {Mix_LoadMUSType_RW(readerOf(sound), MUS_MP3, 1), Mix_FreeMusic}});
  if (!music_->decoder || Mix_PlayMusic(music_->decoder.get(), repeat == Repeat::Forever ? -1 : 1) != 0) {
    logUndecodable(sound);
  }
}

void Speaker::mix(std::span<std::int16_t> output) {
  mix_.resize(output.size());
  const std::lock_guard lock(voicesLock_);
  const auto& musicGains = voices_[Audio::kMusicChannel].gains;
  // Floats hold the sum until the end, so 30000 + 10000 is cut to 32767 instead of wrapping.
  for (std::size_t i = 0; i < output.size(); ++i) mix_[i] = output[i] * musicGains[i % kStereo];
  for (Voice& voice : voices_) voice.addTo(mix_);
  std::ranges::transform(mix_, output.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::clamp<float>(sample, INT16_MIN, INT16_MAX));
  });
}

void Speaker::Voice::addTo(std::span<float> mix) {
  if (paused || samples.empty()) return;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // A finished voice stays at its end, silent, until play() resets it.
    if (next == samples.size() && repeat == Repeat::Once) return;
    next %= samples.size();
    mix[i] += samples[next++] * gains[i % kStereo];
  }
}

}  // namespace platform
