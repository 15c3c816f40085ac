/*
 * Keeps the game's sounds in a bank under upper-case names and plays them through `SoundLib`.
 * Registering and finding both go through `upperCase`, which is what makes names match in any
 * letter case. Effects take the next channel in turn, while the music has one of its own.
 */
#include "game/runtime/SoundAsset.h"

#include <algorithm>
#include <cctype>

#include "game/runtime/AssetSource.h"
#include "game/runtime/SoundLib.h"
#include "platform/audio/Sound.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {
namespace {

struct GameSound {
  std::string_view name;
  std::string_view file;
};

/// In the order they load. "click1" to "click8" are the rising notes of a run of finds.
constexpr GameSound kGameSounds[] = {
    {"paper", "Paper_turn.mp3"},
    {"hog1", "HO1.mp3"},
    {"Minigame1", "Minigame1.mp3"},
    {"click1", "02_SFX_gameplay_click_01.mp3"},
    {"click2", "03_SFX_gameplay_click_02.mp3"},
    {"level_complete", "03_SFX_level_level_complete.mp3"},
    {"click3", "04_SFX_gameplay_click_03.mp3"},
    {"click4", "05_SFX_gameplay_click_04.mp3"},
    {"level_fail", "05_SFX_level_level_fail.mp3"},
    {"click5", "06_SFX_gameplay_click_05.mp3"},
    {"click6", "07_SFX_gameplay_click_06.mp3"},
    {"click7", "08_SFX_gameplay_click_07.mp3"},
    {"click8", "09_SFX_gameplay_click_08.mp3"},
    {"wrong_click", "10_SFX_gameplay_wrong_click.mp3"},
};

// The letter is taken as `unsigned char` because `std::toupper` is undefined for negative values
// other than EOF.
std::string upperCase(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return key;
}

}  // namespace

SoundAsset::SoundAsset(platform::Audio& audio, const AssetSource& source, std::string soundsPath)
    : source_(source), soundsPath_(std::move(soundsPath)), soundLib_(std::make_unique<SoundLib>(audio)) {}

SoundAsset::~SoundAsset() = default;

void SoundAsset::loadGameSounds() {
  // The flag is set before loading, so a sound that failed is not tried again by a later call.
  if (std::exchange(gameSoundsLoaded_, true)) return;
  for (const GameSound& sound : kGameSounds) {
    try {
      // The path and file name are joined as they are, so `soundsPath_` must bring its own closing
      // slash.
      addSound(sound.name, source_.sound(soundsPath_ + std::string(sound.file)));
    } catch (const platform::Error& error) {
      platform::logError(error.what());
    }
  }
}

void SoundAsset::addSound(std::string_view name, const platform::Sound& sound) {
  // `try_emplace` leaves an existing entry alone: after "hog1", adding "HOG1" changes nothing.
  soundBank_.try_emplace(upperCase(name), sound);
}

void SoundAsset::playMusic(std::string_view name) {
  if (const platform::Sound* track = find(name)) soundLib_->PlayMusic(*track);
}

void SoundAsset::playSFX(std::string_view name) {
  if (const platform::Sound* effect = find(name)) {
    soundLib_->PlaySample(*effect, soundLib_->getChannel(), false, std::string(name));
  }
}

void SoundAsset::SetMusicVolume(double volume) { soundLib_->SetMusicVolume(volume); }

void SoundAsset::SetSFXVolume(double volume) {
  // The effect channels are those numbered below `kMusicChannel`, so the music keeps its volume.
  for (int channel = 0; channel < SoundLib::kMusicChannel; ++channel) soundLib_->SetVolume(channel, volume);
}

void SoundAsset::PauseMusic() { soundLib_->PauseMusic(); }

void SoundAsset::ResumeMusic() { soundLib_->ResumeMusic(); }

void SoundAsset::PauseSFX() {
  for (int channel = 0; channel < SoundLib::kMusicChannel; ++channel) soundLib_->PauseChannel(channel);
}

const platform::Sound* SoundAsset::find(std::string_view name) const {
  const auto found = soundBank_.find(upperCase(name));
  // The pointer leads into the map, whose entries stay in place when others are added.
  if (found != soundBank_.end()) return &found->second;
  platform::trace("Error: no sound named " + std::string(name));
  return nullptr;
}

}  // namespace game
