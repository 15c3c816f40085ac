// The pictures of a level's scene, one for each of its items by id: how each takes taps, which of them show and where
// a raised one stood among the others. A touch on one goes on to whoever listens as the item's id.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"

namespace platform {
class Bitmap;
class HitMap;
class Sprite;
class TextureAtlas;
}  // namespace platform

namespace game {

class FindList;
class HOObjects;

/// A touch on one of the scene's pictures: the item's id, and whether a finger came down on it, lifted from it, or
/// both at once.
struct ItemTouch {
  int id = 0;
  bool began = false;
  bool ended = false;
};

class ScenePictures {
 public:
  ScenePictures();
  ScenePictures(const ScenePictures&) = delete;
  ScenePictures& operator=(const ScenePictures&) = delete;
  ~ScenePictures();

  /// The hit map that the unlisted pictures take taps by, from the scene atlas's picture.
  void useHitMap(const platform::Bitmap& atlas);
  /// Makes each item's picture from the scene's atlas onto `scene`, turned about in a `mirror` level; a picture the
  /// atlas lacks fails with the item list.
  void make(const FindList& list, const platform::TextureAtlas& atlas, platform::Sprite& scene, bool mirror);
  /// Sets how each picture takes taps, the unlisted by their pixels, the rest by their box with a margin round the
  /// smallest, and starts passing its touches on.
  void takeTaps(const FindList& list);

  /// The item's picture shows, or not.
  void show(int id, bool shown);
  /// The item's picture goes out of sight, to the left of the stage at `x`.
  void putAway(int id, double x);
  /// The item's picture was raised to the top of the scene from index `depth` among the others; -1 when it was there.
  void raisedFrom(int id, int depth) { slot(id).depthBefore = depth; }
  [[nodiscard]] int depthBefore(int id) const { return slot(id).depthBefore; }

  [[nodiscard]] int size() const { return static_cast<int>(pictures_.size()); }
  [[nodiscard]] const HOObjects& at(int id) const { return *slot(id).picture; }
  [[nodiscard]] HOObjects& at(int id) { return *slot(id).picture; }
  /// Every picture, by id.
  [[nodiscard]] std::vector<const HOObjects*> pictures() const;

  /// The level is over: the pictures leave the display and their tweens stop.
  void kill();

  platform::Signal<const ItemTouch&> touched;

 private:
  /// One item's picture, and where it stood among the others before it was raised.
  struct Picture {
    std::unique_ptr<HOObjects> picture;
    int depthBefore = -1;
  };
  [[nodiscard]] const Picture& slot(int id) const { return pictures_.at(static_cast<std::size_t>(id)); }
  [[nodiscard]] Picture& slot(int id) { return pictures_.at(static_cast<std::size_t>(id)); }

  std::vector<Picture> pictures_;
  std::shared_ptr<const platform::HitMap> hitMap_;
  platform::Scope scope_;
};

}  // namespace game
