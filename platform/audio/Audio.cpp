/*
 * Runs each channel's state by the clock and passes the same commands to a speaker if there is
 * one. Channel::run starts the timing for both play and resume, and its timer alone emits `ended`.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Speaker.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {

void Channel::play(const Sound& sound, Repeat repeat) {
  sound_ = sound;
  repeat_ = repeat;
  playedBefore_ = {};
  run();
  audio_.openSpeakerOnce();
  if (audio_.speaker_) {
    // Levels may have been set before the speaker existed, so they are sent ahead of the sound.
    audio_.speaker_->setLevels(number_, volume_, pan_);
    audio_.speaker_->play(number_, sound, repeat);
  }
  audio_.started.emit(number_, sound);
}

void Channel::stop() {
  endTimer_.clear();
  state_ = State::Idle;
  sound_.reset();
  if (audio_.speaker_) audio_.speaker_->stop(number_);
}

void Channel::pause() {
  if (state_ != State::Playing) return;
  // Must come before the state changes, since position() adds the running time only while playing.
  playedBefore_ = position();
  endTimer_.clear();
  state_ = State::Paused;
  if (audio_.speaker_) audio_.speaker_->setPaused(number_, true);
}

void Channel::resume() {
  if (state_ != State::Paused) return;
  run();
  if (audio_.speaker_) audio_.speaker_->setPaused(number_, false);
}

void Channel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (audio_.speaker_) audio_.speaker_->setLevels(number_, volume_, pan_);
}

void Channel::setPan(double pan) {
  pan_ = std::clamp(pan, -1.0, 1.0);
  if (audio_.speaker_) audio_.speaker_->setLevels(number_, volume_, pan_);
}

Seconds Channel::position() const {
  if (state_ == State::Idle) return {};
  const Seconds played = playedBefore_ + (state_ == State::Playing ? audio_.clock_.now() - runningSince_ : Seconds());
  // A 3 second sound repeating for 7 seconds is at 1. The length is never zero, as Sound refuses
  // such data.
  return repeat_ == Repeat::Once ? played : Seconds(std::fmod(played.count(), sound_->length().count()));
}

void Channel::run() {
  state_ = State::Playing;
  runningSince_ = audio_.clock_.now();
  endTimer_.clear();
  if (repeat_ == Repeat::Forever) return;
  // The speaker is left to finish by itself: it runs a little behind the clock.
  audio_.clock_.after(endTimer_, sound_->length() - playedBefore_, [this] {
    // The channel is idle before `ended` goes out, so a listener may start the next sound on it.
    state_ = State::Idle;
    sound_.reset();
    ended.emit();
  });
}

Audio::Audio(Clock& clock, bool audible) : clock_(clock), speakerWanted_(audible) {
  // A deque doesn't move its elements as it grows, so references to channels stay valid.
  for (int number = 0; number <= kMusicChannel; ++number) channels_.emplace_back(*this, number);
}

Audio::~Audio() = default;

void Audio::openSpeakerOnce() {
  // The wish is cleared before the attempt, so a failure isn't repeated with every sound.
  if (!std::exchange(speakerWanted_, false)) return;
  try {
    speaker_ = std::make_unique<Speaker>();
  } catch (const Error& error) {
    logInfo(std::string("Playing without sound. ") + error.what());
  }
}

}  // namespace platform
