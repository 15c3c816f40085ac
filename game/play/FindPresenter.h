// What a hidden-object level shows as the player finds things: a found item or coin pops and flies along a curve to
// its list entry or the score, a raised item settles back among the scene's pictures, the sparkle of a find, and the
// hint, which sends the hint particle from the hint button to the item and circles it there, or wobbles the item when
// particles are off. It owns the hint particle and the find's burst, which serve every level of the run, and every
// tween and path of a level, so that the level's release stops them all at once. The play screen owns it and hands it
// to each level's rules engine, which says what moves where; the presenter decides nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/play/BezierPath.h"
#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
class ParticleSystem;
class Random;
class Sprite;
class Texture;
class Xml;
}  // namespace platform

namespace game {

class Global;
class HOObjects;
class PlayTable;

class FindPresenter {
 public:
  /// Where the hint particle sets out from: the hint button.
  static constexpr double HINT_X = 100, HINT_Y = 520;

  FindPresenter(PlayTable& table, Global& registry, platform::Random& random);
  FindPresenter(const FindPresenter&) = delete;
  FindPresenter& operator=(const FindPresenter&) = delete;
  ~FindPresenter();

  /// Makes the hint particle and the find's burst from the particle's settings and picture, onto `layer`.
  void makeParticles(const platform::Xml& settings, const platform::Texture& picture, platform::Sprite& layer);
  [[nodiscard]] bool hasParticles() const { return hint_ != nullptr; }
  /// A level starts: the particles, still, go onto `layer`. A level ends: they stop where they are.
  void placeParticles(platform::Sprite& layer);
  void stopParticles();
  /// The hint particle is emitting.
  [[nodiscard]] bool hintEmitting() const;

  /// Lifts an item from the scene onto the screen layer, under any open window, where it looks the same.
  void liftToScreen(HOObjects& item);
  /// Raises it to the top of the scene, and says where it was when that was below the top; -1 otherwise.
  [[nodiscard]] int raiseInScene(HOObjects& item);
  /// Turns a raised item back to its size and angle and returns it to index `before` among the scene's pictures
  /// (nowhere when -1); `then` runs once it is there.
  void settleBack(HOObjects& raised, int before, std::function<void()> then = {});
  /// The item grows with a spring, and `then` runs.
  void popItem(HOObjects& item, std::function<void()> then);
  /// The find's sparkle, for a moment, where the item is.
  void sparkle(const HOObjects& item);
  /// Flies the item along `curve` in `seconds`, turning by `turn` more and to the scale given; `landed` runs at the end
  /// while the level still plays.
  void fly(HOObjects& item, const std::array<platform::Point, 4>& curve, double seconds, platform::Point scale,
           double turn, std::function<void()> landed);
  /// The item grows with a spring and then shrinks to nothing, as the found logo does; `gone` runs at the end.
  void vanish(HOObjects& item, std::function<void()> gone);
  /// The item shrinks away, as a member of a group does once it reaches its entry.
  void shrinkAway(HOObjects& item);

  /// Points the hint at the item: the particle flies to it and circles it. False, showing nothing, when particles are
  /// off or there is none, for the caller to wobble the item instead.
  bool pointAt(const HOObjects& item);
  /// One frame of the particle's circle round the item; the circle ends after so many turns.
  void tweenCircle();
  void stopHintCircle();
  /// The item shrinks, grows to the top of its layer and swings to and fro `count` times before it settles back.
  void tweenRevealedItem(HOObjects& item);
  void tweenRotation(HOObjects& item, int count = 0);

  /// Stops the level's flights and the hint.
  void kill();

 private:
  PlayTable& table_;
  Global& registry_;
  platform::Random& random_;
  std::shared_ptr<platform::ParticleSystem> hint_;   ///< Flies to a hinted item.
  std::shared_ptr<platform::ParticleSystem> found_;  ///< Bursts from a found one.
  // The hint's circle round the item, in stage coordinates, and the angle it has come to, in turns.
  double centerX = 150, centerY = 150, radiusX = 80, radiusY = 80;
  double currentAngle = 0.25;
  double angleStep = 0.01;
  int revealedDisplayIdx = 0;  ///< Where the wobbled item stood among its layer's pictures.
  std::unique_ptr<BezierPath> hintPath_;
  platform::Scope circleScope_;
  platform::Scope scope_;
};

}  // namespace game
