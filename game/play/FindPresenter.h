// What a hidden-object level shows as the player finds things: the scene's pictures, the find list and its counter, a
// found item or coin that pops and flies along a curve to its list entry or the score, a raised item that settles back
// among the scene's pictures, the sparkle of a find, and the hint, which sends the hint particle from the hint button
// to the item and circles it there, or wobbles the item when particles are off. It owns the scene's pictures and the
// list's view of a level, the hint particle and the find's burst, which serve every level of the run, and every tween
// and path of a level, so that the level's release stops them all at once. The play screen owns it and hands it to
// each level's rules engine, which names the items by their ids and the entries by their places on the list, and says
// what happened to them; the presenter decides nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/play/BezierPath.h"
#include "game/play/ListView.h"
#include "game/play/ScenePictures.h"
#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
class ParticleSystem;
class Random;
class Sprite;
class Texture;
class TextureAtlas;
class Xml;
}  // namespace platform

namespace game {

class FindList;
class HOObjects;
class PlayTable;
class ScoreManager;
class TextTable;

/// How a flight swings out, as the rules draw it: `a` to one side, -100 or 100, and `b` further, on the same side.
struct Bend {
  int a = 0, b = 0;
};

class FindPresenter {
 public:
  /// Where the hint particle sets out from: the hint button.
  static constexpr double HINT_X = 100, HINT_Y = 520;

  /// What the presenter uses of the game besides the table it shows on.
  struct Parts {
    /// The score whose display a find's points fly to.
    ScoreManager& score;
    /// The list's words and counters.
    const TextTable& texts;
  };

  FindPresenter(PlayTable& table, Parts parts, platform::Random& random);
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

  /// The scene's pictures of the level, by item id.
  [[nodiscard]] ScenePictures& scene() { return scene_; }
  [[nodiscard]] const ScenePictures& scene() const { return scene_; }
  /// What the list shows, entry by entry in list order.
  [[nodiscard]] ListView& listView() { return listView_; }
  [[nodiscard]] const ListView& listView() const { return listView_; }
  /// Makes the pictures of the list's items from the scene's atlas onto the scene's layer, turned about in a `mirror`
  /// level; a picture the atlas lacks fails with the item list.
  void showScene(const FindList& list, const platform::TextureAtlas& atlas, bool mirror);
  /// Where the item's picture stands in the scene's layer.
  [[nodiscard]] platform::Point itemPosition(int id) const;

  /// Lifts an item from the scene onto the screen layer, under any open window, where it looks the same.
  void liftToScreen(int id);
  /// Raises it to the top of the scene, remembering where it was when that was below the top.
  void raiseInScene(int id);
  /// Turns a raised item back to its size and angle and returns it to where it was among the scene's pictures;
  /// `then` runs once it is there.
  void settleBack(int id, std::function<void()> then = {});
  /// The item grows with a spring, and `then` runs.
  void popItem(int id, std::function<void()> then);
  /// The item swells in place with a spring, as training's find does, and `then` runs.
  void swell(int id, std::function<void()> then);
  /// The find's sparkle, for a moment, where the item is.
  void sparkle(int id);
  /// Flies a find from where it is to the word, or the picture, of entry `uiIdx` along a curve that `bend` shapes;
  /// `landed` runs at the end while the level still plays.
  void flyToEntry(int id, int uiIdx, bool words, Bend bend, std::function<void()> landed);
  /// The same for Express's one entry on show, at the picture's scale: the curve's height is measured from the
  /// picture and its time to a point below the stage, as the mode has always flown.
  void flyToShownEntry(int id, int uiIdx, Bend bend, std::function<void()> landed);
  /// Flies a coin to the score; near the top or the bottom of the stage it swings back inwards whatever `bend` says.
  void flyToScore(int id, Bend bend, std::function<void()> landed);
  /// The item grows with a spring and then shrinks to nothing, as the found logo does, and is hidden; `gone` runs at
  /// the end.
  void vanish(int id, std::function<void()> gone);
  /// The item shrinks away, as a member of a group does once it reaches its entry.
  void shrinkAway(int id);

  /// Points the hint at the item: the particle flies to it and circles it. False, showing nothing, when particles are
  /// off or there is none, for the caller to wobble the item instead.
  bool pointAt(int id);
  void stopHintCircle();
  /// The item shrinks, grows to the top of its layer and swings to and fro a few times before it settles back.
  void tweenRevealedItem(int id);

  /// Stops the level's flights and the hint, and the scene's pictures leave the display.
  void kill();

 private:
  /// Flies the item along `curve` in `seconds`, turning by `turn` more and to the scale given; `landed` runs at the end
  /// while the level still plays.
  void fly(HOObjects& item, const std::array<platform::Point, 4>& curve, double seconds, platform::Point scale,
           double turn, std::function<void()> landed);
  /// Flies the item to `to` in `seconds`, along a curve that `bend` swings out sideways and that climbs the higher the
  /// further below the height `measuredFrom` the item sets out; `landed` runs at the end while the level still plays.
  void flyBent(HOObjects& flying, const Landing& to, double measuredFrom, double seconds, Bend bend,
               std::function<void()> landed);
  /// One frame of the particle's circle round the item; the circle ends after so many turns.
  void tweenCircle();
  void tweenRotation(HOObjects& item, int count);

  PlayTable& table_;
  Parts parts_;
  platform::Random& random_;
  std::shared_ptr<platform::ParticleSystem> hint_;   ///< Flies to a hinted item.
  std::shared_ptr<platform::ParticleSystem> found_;  ///< Bursts from a found one.
  // The hint's circle round the item, in stage coordinates, and the angle it has come to, in turns.
  double centerX = 150, centerY = 150, radiusX = 80, radiusY = 80;
  double currentAngle = 0.25;
  double angleStep = 0.01;
  int revealedDisplayIdx = 0;  ///< Where the wobbled item stood among its layer's pictures.
  ScenePictures scene_;
  ListView listView_;
  std::unique_ptr<BezierPath> hintPath_;
  platform::Scope circleScope_;
  platform::Scope scope_;
};

}  // namespace game
