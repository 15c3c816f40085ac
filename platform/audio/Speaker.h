// The sound device, which makes heard what the channels play. SDL_mixer decodes, and streams the music; the effects are
// mixed in here, because that is the only way to give the music a pan of its own.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform {

class Speaker {
 public:
  /// Throws an Error when there is no device.
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// A sound that can't be decoded is logged and stays silent.
  void play(int channel, const Sound& sound, Repeat repeat);
  void stop(int channel);
  void setPaused(int channel, bool paused);
  void setLevels(int channel, double volume, double pan);

 private:
  struct Stream;
  using Samples = std::span<const std::int16_t>;

  struct Voice {
    Samples samples;
    std::size_t next = 0;
    Repeat repeat = Repeat::Once;
    bool paused = false;
    /// Left and right.
    std::array<float, 2> gains{1, 1};

    void addTo(std::span<float> mix);
  };

  [[nodiscard]] Samples decoded(const Sound& sound);
  void playMusic(const Sound& sound, Repeat repeat);
  /// Runs on the device's thread. `output` arrives with the music in it.
  void mix(std::span<std::int16_t> output);

  std::map<std::shared_ptr<const Bytes>, std::vector<std::int16_t>> effects_;
  std::unique_ptr<Stream> music_;
  std::vector<float> mix_;
  std::mutex voicesLock_;
  std::array<Voice, Audio::kMusicChannel + 1> voices_;
};

}  // namespace platform
