/*
 * Animates what the player sees while finding things: pops, flights to the list or the score, a
 * raised item's return, and the hint. Calls name an item by id, look it up in scene_ and start
 * tweens on scope_, whose completions start the next step or the caller's callback. Flights to a
 * list entry pass through flyBent to fly, while coins shape their own curve and go to fly
 * directly. The hint has two stages, a Bezier path and then a frame-by-frame circle on
 * circleScope_, which share the centre, radius and angle fields. Until makeParticles has run, both
 * particle pointers are null, and the calls that use them show nothing.
 */
#include "game/play/FindPresenter.h"

#include <cmath>
#include <numbers>

#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/play/HOObjects.h"
#include "game/play/PlayTable.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/ParticleConfig.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

using platform::Point;

constexpr double kFullTurn = 2 * std::numbers::pi;
/// A coin near the stage's top or bottom swings back inwards.
constexpr double kCoinLow = 500, kCoinHigh = 100;
/// Where a coin flies when the score shows nowhere.
constexpr Point kScoreCorner{100, 20};
constexpr double kDegree = std::numbers::pi / 180;
/// The circle of the hint particle ends after two turns.
constexpr double kCircleEnd = -1.75;
constexpr int kSwings = 5;
/// Where the hint particle waits before its first hint.
constexpr Point kHintEmitter{20, 40};

}  // namespace

FindPresenter::FindPresenter(PlayTable& table, Parts parts, platform::Random& random)
    : table_(table), parts_(parts), random_(random), listView_(table, parts.texts) {}

FindPresenter::~FindPresenter() = default;

/// The hint particle, and the found-item burst that starts in random colours.
void FindPresenter::makeParticles(const platform::Xml& settings, const platform::Texture& picture,
                                  platform::Sprite& layer) {
  const platform::ParticleConfig fire = platform::ParticleConfig::read(settings);
  hint_ = std::make_shared<platform::ParticleSystem>(fire, picture);
  hint_->emitterX = kHintEmitter.x;
  hint_->emitterY = kHintEmitter.y;
  platform::ParticleConfig burst = fire;
  // Three radians given in degrees, about 171.9 to either side, so the burst spreads almost all
  // the way round.
  burst.angle.variance = 3 * 180 / std::numbers::pi;
  burst.speed.value = 70;
  burst.startColor = {1, 1, 1, 1};
  // Red, green and blue vary fully, while the alpha keeps the variance read from the settings.
  burst.startColorVariance = {1, 1, 1, burst.startColorVariance[3]};
  found_ = std::make_shared<platform::ParticleSystem>(burst, picture);
  layer.addChild(hint_);
  layer.addChild(found_);
}

void FindPresenter::placeParticles(platform::Sprite& layer) {
  for (const auto& system : {hint_, found_}) {
    if (!system) continue;
    system->stop();
    layer.addChild(system);
  }
}

void FindPresenter::stopParticles() {
  for (const auto& system : {hint_, found_}) {
    if (!system) continue;
    platform::killTweensOf(*system);
    system->stop();
  }
}

bool FindPresenter::hintEmitting() const { return hint_ && hint_->emitting(); }

void FindPresenter::showScene(const FindList& list, const platform::TextureAtlas& atlas, bool mirror) {
  scene_.make(list, atlas, table_.sceneLayer(), mirror);
}

// The position is relative to the picture's present parent, so after liftToScreen it is in the
// screen layer's coordinates instead.
Point FindPresenter::itemPosition(int id) const { return scene_.at(id).display().position(); }

void FindPresenter::liftToScreen(int id) {
  HOObjects& lifted = scene_.at(id);
  platform::Sprite& shown = lifted.display();
  // Taken before showIn, which changes the parent that the position is relative to.
  const Point at = shown.parent() ? shown.parent()->localToGlobal(shown.position()) : shown.position();
  // The scene layer's zoom stops applying once the picture leaves it, so it goes into the
  // picture's own scale: at a zoom of 2, a picture at scale 1 goes to 2 and looks the same.
  const double zoom = table_.sceneLayer().scaleX;
  shown.scaleX *= zoom;
  shown.scaleY *= zoom;
  lifted.showIn(table_.screenLayer(), table_.belowWindows());
  shown.setPosition(at);
}

void FindPresenter::raiseInScene(int id) {
  HOObjects& raised = scene_.at(id);
  platform::Sprite& scene = table_.sceneLayer();
  const auto index = scene.getChildIndex(raised.display());
  // An item already on top records nothing, so raising it twice in a row keeps the depth noted the
  // first time.
  if (index && *index != scene.numChildren() - 1) scene_.raisedFrom(id, *index);
  raised.showIn(scene);
}

void FindPresenter::settleBack(int id, std::function<void()> then) {
  HOObjects& raised = scene_.at(id);
  const int before = scene_.depthBefore(id);
  platform::tween(scope_, raised.display(), 0.3s)
      .scale(1)
      .rotation(0)
      .ease(platform::Ease::Linear)
      .onComplete([this, &raised, before, then = std::move(then)] {
        // A negative depth means that none was recorded, and the item then keeps its place in the
        // drawing order.
        if (before >= 0) raised.showIn(table_.sceneLayer(), before);
        if (then) then();
      });
}

void FindPresenter::popItem(int id, std::function<void()> then) {
  platform::Sprite& shown = scene_.at(id).display();
  platform::killTweensOf(shown);
  // The growth is added to the present scale, so an item lifted at scale 2 goes to 2.4, whereas
  // swell ends at 1.4 from any start.
  platform::tween(scope_, shown, 0.4s)
      .scaleX(shown.scaleX + 0.4)
      .scaleY(shown.scaleY + 0.4)
      .ease(platform::Ease::ElasticOut)
      .onComplete(std::move(then));
}

void FindPresenter::swell(int id, std::function<void()> then) {
  platform::Sprite& shown = scene_.at(id).display();
  platform::killTweensOf(shown);
  platform::tween(scope_, shown, 0.4s).scale(1.4).ease(platform::Ease::ElasticOut).onComplete(std::move(then));
}

void FindPresenter::sparkle(int id) {
  const auto& particle = found_;
  if (!particle) return;
  const platform::Sprite& shown = scene_.at(id).display();
  particle->start();
  table_.screenLayer().addChildAt(particle, table_.belowWindows());
  // The item must be on display here, as its parent is used to turn its position into stage
  // coordinates.
  const Point at = shown.parent()->localToGlobal(shown.position());
  particle->emitterX = at.x;
  particle->emitterY = at.y;
  // The capture copies the shared pointer, not the reference, so the burst is still alive when the
  // call runs.
  platform::delayedCall(scope_, 0.5s, [particle] { particle->pause(); });
}

void FindPresenter::fly(HOObjects& flying, const std::array<Point, 4>& curve, double seconds, Point scale, double turn,
                        std::function<void()> landed) {
  platform::Sprite& shown = flying.display();
  // Ends a pop or settling still under way, which would pull at the same scale and rotation. It
  // must come before the new tween, or it would end that one too.
  platform::killTweensOf(shown);
  // The path moves the picture, and the tween below only scales and turns it, over the same time
  // so that both finish together.
  flying.flyAlong(
      curve, seconds, [this] { return table_.stillPlaying(); }, std::move(landed));
  platform::tween(scope_, shown, platform::Seconds(seconds))
      .scaleX(scale.x)
      .scaleY(scale.y)
      .rotation(shown.rotation + turn)
      .ease(platform::Ease::Linear);
}

void FindPresenter::flyToEntry(int id, int uiIdx, bool words, Bend bend, std::function<void()> landed) {
  const Landing to = listView_.landing(uiIdx, words);
  HOObjects& flying = scene_.at(id);
  const Point from = flying.display().position();
  // The time follows the straight distance to the landing point, not the length of the curve.
  const double seconds = BezierPath::flightTime(std::hypot(to.at.x - from.x, to.at.y - from.y));
  flyBent(flying, to, to.at.y, seconds, bend, std::move(landed));
}

void FindPresenter::flyToShownEntry(int id, int uiIdx, Bend bend, std::function<void()> landed) {
  const platform::Sprite& icon = listView_.picture(uiIdx).display();
  HOObjects& flying = scene_.at(id);
  const Point from = flying.display().position();
  const double seconds = BezierPath::flightTime(std::hypot(from.x - 300, from.y - 900));
  flyBent(flying, {listView_.shownAt(), {icon.scaleX, icon.scaleY}, kFullTurn}, icon.y, seconds, bend,
          std::move(landed));
}

void FindPresenter::flyBent(HOObjects& flying, const Landing& to, double measuredFrom, double seconds, Bend bend,
                            std::function<void()> landed) {
  const Point from = flying.display().position();
  // An item at (400, 600) measured from 150 has dy 450. With a = -100 and b = 150, b becomes -150,
  // and the control points are (300, 750) and (250, 0): the item dips first, then climbs steeply.
  const double dy = from.y - measuredFrom;
  const int b = bend.b * (bend.a < 0 ? -1 : 1);
  fly(flying, {from, {from.x + bend.a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, to.at}, seconds, to.scale,
      to.turn, std::move(landed));
}

void FindPresenter::flyToScore(int id, Bend bend, std::function<void()> landed) {
  HOObjects& coin = scene_.at(id);
  const Point from = coin.display().position();
  int a = bend.a;
  // Y grows downwards, so -100 swings a low coin up, and b takes the same sign. A coin at y 520
  // with b = 150 gets control points at y 420 and 370, whatever a was drawn.
  if (from.y > kCoinLow) a = -100;
  if (from.y < kCoinHigh) a = 100;
  const int b = bend.b * (a < 0 ? -1 : 1);
  const auto& score = parts_.score.scoreDisplayText;
  const Point to = score ? score->globalBounds().center() : kScoreCorner;
  // Here the sideways distance shapes the curve, as the height does in flyBent. From x 400 to x
  // 100, dx is 300 and the control points stand at x 500 and 0, so the coin backs off before it
  // heads for the score.
  const double dx = from.x - to.x;
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  fly(coin, {from, {from.x + dx / 3, from.y + a}, {from.x - 4 * dx / 3, from.y + b}, to}, seconds, {1, 1}, kFullTurn,
      std::move(landed));
}

// Unlike the callback of settleBack, `gone` is called without a check, so it must not be empty.
void FindPresenter::vanish(int id, std::function<void()> gone) {
  HOObjects& item = scene_.at(id);
  platform::tween(scope_, item.display(), 0.4s)
      .scale(1.5)
      .ease(platform::Ease::ElasticOut)
      .onComplete([this, &item, gone = std::move(gone)] {
        platform::tween(scope_, item.display(), 0.5s).scale(0).onComplete([&item, gone] {
          item.display().visible = false;
          gone();
        });
      });
}

void FindPresenter::shrinkAway(int id) { platform::tween(scope_, scene_.at(id).display(), 0.7s).scale(0); }

bool FindPresenter::pointAt(int id) {
  const auto& particle = hint_;
  if (!particle) return false;
  particle->start();
  particle->emitterX = HINT_X;
  particle->emitterY = HINT_Y;
  const platform::Sprite& shown = scene_.at(id).display();
  const Point at = table_.sceneLayer().localToGlobal(shown.position());
  // The whole width and height serve as radii, so the circle runs clear of the picture: one 60
  // wide is circled 60 to each side of its position.
  radiusX = shown.width();
  radiusY = shown.height();
  centerX = at.x;
  centerY = at.y;
  hintPath_ = std::make_unique<BezierPath>();
  hintPath_->setFollower(particle);
  // The path ends straight below the item at radiusY, which is where a circle at 0.25 turns
  // begins, so the particle passes from one to the other without a jump.
  hintPath_->init({Point{HINT_X, HINT_Y},
                   {HINT_X, HINT_Y - RandomRange(random_, -100, 300)},
                   {at.x - RandomRange(random_, 200, 400), at.y + radiusY},
                   {at.x, at.y + radiusY}});
  const double distance = std::hypot(at.x - HINT_X, at.y - HINT_Y);
  // The time grows with the distance: 400 gives 1.2. The circle is connected only when the path
  // ends, and on its own scope, so that it can be stopped without touching the level's tweens.
  hintPath_->startPS(
      0.003 * distance, platform::Ease::Linear, [this] { return table_.stillPlaying(); },
      [this] { platform::runtime().enterFrame.connect(circleScope_, [this] { tweenCircle(); }); });
  return true;
}

void FindPresenter::tweenCircle() {
  // A pause leaves the angle as it is, and the circle goes on from there.
  if (table_.paused()) return;
  const auto& particle = hint_;
  // From 0.25 down to -1.75 in steps of 0.01 takes about 200 frames, some 3.3 seconds at 60 frames
  // a second.
  currentAngle -= angleStep;
  particle->emitterX = centerX + std::cos(currentAngle * kFullTurn) * radiusX;
  particle->emitterY = centerY + std::sin(currentAngle * kFullTurn) * radiusY;
  if (currentAngle < kCircleEnd) stopHintCircle();
}

void FindPresenter::stopHintCircle() {
  if (hint_) hint_->pause();
  circleScope_.clear();
  // Back to the point below the item, where the next hint's path will end.
  currentAngle = 0.25;
}

void FindPresenter::tweenRevealedItem(int id) {
  HOObjects& wobbled = scene_.at(id);
  platform::tween(scope_, wobbled.display(), 0.3s).scale(0.8).ease(platform::Ease::Linear).onComplete([this, &wobbled] {
    platform::Sprite* parent = wobbled.display().parent();
    // Read before showIn moves the item to the top, since tweenRotation needs the old place to put
    // it back.
    revealedDisplayIdx = parent ? parent->getChildIndex(wobbled.display()).value_or(0) : 0;
    if (parent) wobbled.showIn(*parent);
    // The growth and the first swing run side by side; only the end of the swing leads on.
    platform::tween(scope_, wobbled.display(), 0.6s).scale(1.4).ease(platform::Ease::ExpoOut);
    platform::tween(scope_, wobbled.display(), 0.3s)
        .rotation(-20 * kDegree)
        .ease(platform::Ease::Linear)
        .onComplete([this, &wobbled] { tweenRotation(wobbled, 0); });
  });
}

void FindPresenter::tweenRotation(HOObjects& wobbled, int count) {
  // The count starts at 0 and includes kSwings, so there are six swings to and fro of 0.6 seconds
  // each before the item settles.
  if (count <= kSwings) {
    platform::tween(scope_, wobbled.display(), 0.3s)
        .rotation(20 * kDegree)
        .ease(platform::Ease::Linear)
        .onComplete([this, count, &wobbled] {
          platform::tween(scope_, wobbled.display(), 0.3s)
              .rotation(-20 * kDegree)
              .ease(platform::Ease::Linear)
              .onComplete([this, count, &wobbled] { tweenRotation(wobbled, count + 1); });
        });
    return;
  }
  platform::tween(scope_, wobbled.display(), 0.3s)
      .scale(1)
      .rotation(0)
      .ease(platform::Ease::Linear)
      .onComplete([this, &wobbled] {
        if (platform::Sprite* parent = wobbled.display().parent()) wobbled.showIn(*parent, revealedDisplayIdx);
      });
}

void FindPresenter::kill() {
  stopHintCircle();
  // The tweens' callbacks hold references to items of scene_, so they must be gone before the
  // scene's pictures are.
  scope_.clear();
  if (hintPath_) hintPath_->kill();
  scene_.kill();
  listView_.kill();
}

}  // namespace game
