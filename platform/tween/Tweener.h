// Moves every tween on, once a frame.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

struct TweenState {
  struct Track {
    double* number;
    double to;
    double from = 0;
  };

  TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  ~TweenState() { tie.cancel(); }

  DisplayObject* target = nullptr;
  /// What the target holds to end a tween that another scope owns.
  Handle tie;
  std::vector<Track> tracks;
  Seconds duration{};
  Seconds delay{};
  Seconds elapsed{};
  Ease ease = Ease::QuadOut;
  bool started = false;
  bool paused = false;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

class Tweener {
 public:
  void add(Handle tween) { tweens_.push_back(std::move(tween)); }
  /// A tween that is added meanwhile waits for the next call.
  void advance(Seconds elapsed);

 private:
  void advance(const Handle& handle, TweenState& tween, Seconds elapsed);
  void start(TweenState& tween);

  std::vector<Handle> tweens_;
};

[[nodiscard]] Tweener& tweener();

}  // namespace platform
