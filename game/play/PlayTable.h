// What the rules engine of a hidden-object level and its presenter ask of the screen it is played on, and nothing
// more: the play screen is one, and a test could be another. The engine tells the screen what happened through its
// signals instead.
#pragma once

#include "platform/core/Clock.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace game {

class PlayTable {
 public:
  virtual ~PlayTable() = default;

  /// The layer that holds the scene's pictures, zoomed and panned with it, where the presenter puts them.
  [[nodiscard]] virtual platform::Sprite& sceneLayer() const = 0;
  /// The layer over the scene that the screen and the windows add to, where what leaves the scene shows: a found item
  /// on its way to the list, a burst, the score, the list itself.
  [[nodiscard]] virtual platform::Sprite& screenLayer() const = 0;
  /// The place in the screen layer just below the windows.
  [[nodiscard]] virtual int belowWindows() const = 0;
  /// The level's scene, from 0.
  [[nodiscard]] virtual int sceneIndex() const = 0;
  /// The level is on show and running; flights that land after it has gone change nothing.
  [[nodiscard]] virtual bool stillPlaying() const = 0;
  [[nodiscard]] virtual bool paused() const = 0;
  /// The finger that lifts now dragged the scene, so its tap finds nothing.
  [[nodiscard]] virtual bool dragged() const = 0;
  /// The journal lesson is on one of its early lines, when play takes no taps.
  [[nodiscard]] virtual bool lessonHoldsTaps() const = 0;
  /// Memory Flash waits for the tap that starts its flashes.
  [[nodiscard]] virtual bool waitingForStart() const = 0;
  /// Zooms the scene back to its whole size, as a hint does before it points.
  virtual void zoomBack() = 0;
  /// Express: the next entry has the whole clock again.
  virtual void restartClock() = 0;
  /// Memory Flash: flashes the next listed item in after `delay`.
  virtual void flashNextAfter(platform::Seconds delay) = 0;
};

}  // namespace game
