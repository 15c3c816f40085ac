// The channels that the game's sounds play on: 32 for effects, handed out in turn, and one for the music.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"

namespace game {

class SoundLib {
 public:
  static constexpr int kMusicChannel = platform::Audio::kMusicChannel;

  explicit SoundLib(platform::Audio& audio) : audio_(audio) {}

  /// 1, 2 … 31, then 0, and round again. A channel handed out again cuts what it still plays.
  [[nodiscard]] int getChannel();

  /// `soundName` is kept with the channel. A looping sound starts again from its beginning each time it ends.
  void PlaySample(const platform::Sound& sample, int channel, bool loop, const std::string& soundName);
  void StopChannel(int channel);
  /// A playing channel keeps its place; only a paused one resumes from it.
  void PauseChannel(int channel);
  void ResumeChannel(int channel);
  /// They hold for the channel's later sounds too.
  void SetVolume(int channel, double volume);
  void SetPan(int channel, double pan);

  void PlayMusic(const platform::Sound& track);
  void StopMusic();
  void PauseMusic() { PauseChannel(kMusicChannel); }
  void ResumeMusic() { ResumeChannel(kMusicChannel); }
  void SetMusicVolume(double volume) { SetVolume(kMusicChannel, volume); }

  [[nodiscard]] const platform::Channel& channel(int number) const { return audio_.channel(number); }
  /// The name the sound on it was played under; "BGM" for the music.
  [[nodiscard]] const std::string& soundName(int number) const { return soundNames_.at(number); }
  [[nodiscard]] const std::optional<platform::Sound>& music() const { return music_; }

 private:
  platform::Audio& audio_;
  int channelCnt_ = 0;
  std::array<std::string, kMusicChannel + 1> soundNames_;
  std::optional<platform::Sound> music_;
};

}  // namespace game
