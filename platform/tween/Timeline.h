// Tweens and calls at set times, paused and resumed as one. Times count from when an entry is added, less the pauses;
// to play it again, clear it and add them again.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class Timeline {
 public:
  Tween add(Seconds at, DisplayObject& target, Seconds duration);
  Tween call(Seconds at, std::function<void()> action);

  void pause();
  void resume();
  [[nodiscard]] bool paused() const { return paused_; }
  void clear();

 private:
  Tween enrol(Tween entry);

  bool paused_ = false;
  std::vector<Tween> entries_;
  Scope scope_;
};

}  // namespace platform
