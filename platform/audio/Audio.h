// The channels that sounds play on: 32 for effects, and one for music, which is streamed. What plays and when it ends
// hangs on the app's clock, so all of it behaves the same with no sound device and in a headless run.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "platform/audio/Sound.h"
#include "platform/core/Signal.h"

namespace platform {

class Audio;
class Speaker;

enum class Repeat { Once, Forever };

class Channel {
 public:
  enum class State { Idle, Playing, Paused };

  Channel(Audio& audio, int number) : audio_(audio), number_(number) {}

  /// A sound played once has reached its end, and the channel is idle again. Stopping or replacing it is no end.
  Signal<> ended;

  /// From its beginning, cutting what the channel still plays. `Forever` repeats it without a gap.
  void play(const Sound& sound, Repeat repeat = Repeat::Once);
  void stop();
  /// Each of these acts only on a channel in the other state.
  void pause();
  void resume();

  /// From 0 to 1, and from -1 (left) to 1. They belong to the channel, and hold for its later sounds too.
  void setVolume(double volume);
  void setPan(double pan);
  [[nodiscard]] double volume() const { return volume_; }
  [[nodiscard]] double pan() const { return pan_; }

  [[nodiscard]] State state() const { return state_; }
  /// Absent while it is idle.
  [[nodiscard]] const std::optional<Sound>& sound() const { return sound_; }
  [[nodiscard]] Seconds position() const;

 private:
  void run();

  Audio& audio_;
  int number_;
  State state_ = State::Idle;
  std::optional<Sound> sound_;
  Repeat repeat_ = Repeat::Once;
  double volume_ = 1;
  double pan_ = 0;
  Seconds playedBefore_{};
  Seconds runningSince_{};
  Scope endTimer_;
};

class Audio {
 public:
  static constexpr int kEffectChannels = 32;
  static constexpr int kMusicChannel = kEffectChannels;

  /// Unless it is `audible` it doesn't even look for a sound device.
  Audio(Clock& clock, bool audible);
  ~Audio();

  /// A sound began on the channel of that number.
  Signal<int, const Sound&> started;

  /// From 0 to `kMusicChannel`.
  [[nodiscard]] Channel& channel(int number) { return channels_.at(number); }
  [[nodiscard]] Channel& music() { return channel(kMusicChannel); }

 private:
  friend class Channel;

  void openSpeakerOnce();

  Clock& clock_;
  bool speakerWanted_;
  /// Null before the first sound, and for good when there is no device.
  std::unique_ptr<Speaker> speaker_;
  std::deque<Channel> channels_;
};

[[nodiscard]] Audio& audio();

}  // namespace platform
