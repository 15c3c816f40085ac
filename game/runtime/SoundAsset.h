// The game's sounds by name: one looping track of music, and effects that each play once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Audio;
class Sound;
}  // namespace platform

namespace game {

class AssetSource;
class SoundLib;

/// Names match in any letter case, and one that is not registered plays nothing.
class SoundAsset {
 public:
  /// Sounds are read through `source`, from `soundsPath`.
  SoundAsset(platform::Audio& audio, const AssetSource& source, std::string soundsPath);
  ~SoundAsset();

  /// Loads and registers the game's fourteen sounds before it returns, skipping any that fails. Later calls do nothing.
  void loadGameSounds();
  /// The first sound registered under a name keeps it.
  void addSound(std::string_view name, const platform::Sound& sound);

  /// From the beginning, even when it is the track that is playing.
  void playMusic(std::string_view name);
  void playSFX(std::string_view name);

  /// From 0 to 1, for what is playing and what follows.
  void SetMusicVolume(double volume);
  void SetSFXVolume(double volume);

  void PauseMusic();
  void ResumeMusic();
  /// The effects that are playing do not come back.
  void PauseSFX();

  [[nodiscard]] const SoundLib& channels() const { return *soundLib_; }

 private:
  [[nodiscard]] const platform::Sound* find(std::string_view name) const;

  const AssetSource& source_;
  std::string soundsPath_;
  std::map<std::string, platform::Sound, std::less<>> soundBank_;
  std::unique_ptr<SoundLib> soundLib_;
  bool gameSoundsLoaded_ = false;
};

}  // namespace game
