/*
 * Hands out effect channels in rotation and passes playback to the audio device, keeping beside it
 * the name last played on each channel and the current music.
 */
#include "game/runtime/SoundLib.h"

namespace game {
namespace {

constexpr int kLastEffectChannel = platform::Audio::kEffectChannels - 1;

}  // namespace

int SoundLib::getChannel() {
  // The count starts at 0, so the first effect gets 1; after 31 comes 0, then 1 again.
  if (channelCnt_ < kLastEffectChannel) return ++channelCnt_;
  channelCnt_ = 0;
  return 0;
}

void SoundLib::PlaySample(const platform::Sound& sample, int channel, bool loop, const std::string& soundName) {
  // `at` throws for a channel out of range before anything plays.
  soundNames_.at(channel) = soundName;
  audio_.channel(channel).play(sample, loop ? platform::Repeat::Forever : platform::Repeat::Once);
}

void SoundLib::StopChannel(int channel) { audio_.channel(channel).stop(); }

void SoundLib::PauseChannel(int channel) { audio_.channel(channel).pause(); }

void SoundLib::ResumeChannel(int channel) { audio_.channel(channel).resume(); }

void SoundLib::SetVolume(int channel, double volume) { audio_.channel(channel).setVolume(volume); }

void SoundLib::SetPan(int channel, double pan) { audio_.channel(channel).setPan(pan); }

void SoundLib::PlayMusic(const platform::Sound& track) {
  StopMusic();
  music_ = track;
  PlaySample(track, kMusicChannel, true, "BGM");
}

void SoundLib::StopMusic() {
  StopChannel(kMusicChannel);
  music_.reset();
}

}  // namespace game
