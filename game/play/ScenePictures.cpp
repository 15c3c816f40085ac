/*
 * Builds one picture per list entry and uses the entry's index as its id throughout, so the
 * vector's order must stay that of the list. The calls run in order: `useHitMap`, then `make`,
 * which hands the map to each picture, then `takeTaps`, which sets the touch areas and connects
 * the signals, and `kill` at the end. An id outside the list makes the vector's `at` throw.
 */
#include "game/play/ScenePictures.h"

#include "game/play/FindList.h"
#include "game/play/HOObjects.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

constexpr double kHitResolution = 0.5;
/// Pictures smaller than this take taps a margin round their box.
constexpr double kSmallPicture = 25, kTouchMargin = 5;

}  // namespace

ScenePictures::ScenePictures() = default;
ScenePictures::~ScenePictures() = default;

void ScenePictures::useHitMap(const platform::Bitmap& atlas) {
  hitMap_ = std::make_shared<platform::HitMap>(atlas, kHitResolution);
}

void ScenePictures::make(const FindList& list, const platform::TextureAtlas& atlas, platform::Sprite& scene,
                         bool mirror) {
  pictures_.clear();
  pictures_.reserve(static_cast<std::size_t>(list.size()));
  for (int id = 0; id < list.size(); ++id) {
    const Item& item = list.at(id);
    if (!atlas.has(item.fileName)) {
      throw platform::Error(list.source(), "no picture named \"" + item.fileName + "\" in the scene's atlas");
    }
    pictures_.push_back({.picture = std::make_unique<HOObjects>(atlas.getTexture(item.fileName), item.word, item.type,
                                                                id, item.x, item.y, hitMap_, mirror)});
    pictures_.back().picture->showIn(scene);
  }
}

void ScenePictures::takeTaps(const FindList& list) {
  for (int id = 0; id < size(); ++id) {
    HOObjects& one = at(id);
    // Listed items, coins, logos and `AS_BG2_ID` pictures get no hit map and so take taps by their
    // box.
    const bool exact = !list.at(id).listed && !list.isCoin(id) && !list.isLogo(id) && one.type() != ItemType::AS_BG2_ID;
    one.image().hitMap = exact ? hitMap_ : nullptr;
    // Width and height are judged apart: a box of 20 by 40 gains 5 points at the left and right
    // and none above or below.
    one.image().touchMarginX = !exact && one.image().width() < kSmallPicture ? kTouchMargin : 0;
    one.image().touchMarginY = !exact && one.image().height() < kSmallPicture ? kTouchMargin : 0;
  }
  for (int id = 0; id < size(); ++id) {
    at(id).display().touched.connect(scope_, [this, id](platform::TouchEvent& event) {
      // A touch that only moves is passed on too, with both flags false.
      touched.emit(ItemTouch{.id = id,
                             .began = event.getTouch(platform::TouchPhase::Began).has_value(),
                             .ended = event.getTouch(platform::TouchPhase::Ended).has_value()});
    });
  }
}

void ScenePictures::show(int id, bool shown) { at(id).display().visible = shown; }

void ScenePictures::putAway(int id, double x) { at(id).display().x = x; }

std::vector<const HOObjects*> ScenePictures::pictures() const {
  std::vector<const HOObjects*> all;
  all.reserve(pictures_.size());
  for (const auto& one : pictures_) all.push_back(one.picture.get());
  return all;
}

void ScenePictures::kill() {
  // The connections go first, so no touch reaches a picture that is being taken down; tweens are
  // stopped while their targets still exist.
  scope_.clear();
  for (const auto& one : pictures_) {
    platform::killTweensOf(one.picture->display());
    one.picture->Kill();
  }
  pictures_.clear();
  hitMap_.reset();
}

}  // namespace game
