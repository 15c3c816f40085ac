// How the engine answers a tap in the scene: the finds and their flights to the list, coins and the logo, and the hint.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/model/Achievement.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/GameScreen.h"
#include "game/play/HOClass.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Runtime.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

using platform::Point;

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

// ---- Taps

void HOClass::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  GameScreen& play = screen();
  if (play.tutoring && tutorialOnEarlyLine()) return;
  // The item under the finger at the start is remembered, so a release counts as a tap only on
  // that same item and without a drag.
  if (event.getTouch(platform::TouchPhase::Began)) targetIDBegan = tapped.itemIdx;
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (play.touchDragged || targetIDBegan != tapped.itemIdx) return;
  const int id = tapped.itemIdx;
  const auto wrongTap = [&] {
    play.onMissClick();
    ++missClickCount;
    sounds().playSFX("wrong_click");
  };
  if (tapped.listed && !tapped.found) {
    if (!wordList_) {
      for (std::size_t ui = 0; ui < itemUIAr.size(); ++ui) {
        const HOObjects& icon = *itemUIAr[ui];
        if (icon.itemIdx != id || icon.itemIsFound) continue;
        // The item is on the list, but its icon is not on show yet, so the tap is a miss.
        if (!icon.displayed) return wrongTap();
        getCorrectItem(id, static_cast<int>(ui));
        return playFindSound();
      }
    } else if (tapped.itemType == ItemType::AS_MULTIPLE_ID) {
      for (std::size_t ui = 0; ui < itemTextUIAr.size(); ++ui) {
        const ExtendTextField& entry = *itemTextUIAr[ui];
        // A group's entry carries the id of one member only, so the match goes by group word and
        // any unfound member will do. If no entry of that group is on show, the loop runs out and
        // the tap has no effect.
        if (!entry.aktif || entry.itemIsFound || groupWord(entry.idx) != groupWord(id)) continue;
        getCorrectMultipleItem(id, static_cast<int>(ui));
        return playFindSound();
      }
    } else {
      for (std::size_t ui = 0; ui < itemTextUIAr.size(); ++ui) {
        const ExtendTextField& entry = *itemTextUIAr[ui];
        if (entry.idx != id || entry.itemIsFound) continue;
        if (!entry.aktif) return wrongTap();
        getCorrectItem(id, static_cast<int>(ui));
        return playFindSound();
      }
    }
    return;
  }
  // A coin already in flight swallows the tap: it is neither collected twice nor counted as a
  // miss.
  if (tapped.isCoin) {
    if (!tapped.onTween) getCoin(id);
    return;
  }
  if (tapped.isLogo) {
    if (!tapped.onTween) getLogo();
    return;
  }
  if (!tapped.listed) {
    sounds().playSFX("wrong_click");
    play.onMissClick();
    ++missClickCount;
  }
}

// The sound climbs with the combo and stops at the eighth: soundCombo 0 plays click1, 3 plays
// click4, and 7 or more plays click8.
void HOClass::playFindSound() const { sounds().playSFX("click" + std::to_string(std::min(soundCombo + 1, 8))); }

// Takes one word entry off the progress of the mode being played, with arcade checked before
// story. Call it once per entry, not once per group member; getCorrectMultipleItem holds it back
// until the last one.
void HOClass::countWordEntryDone() const {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  ModeProgress& progress = context.arcadeMode ? player.arcade : context.storyMode ? player.story : player.classic;
  --progress.totalItems;
}

// Moves an item from the zoomed scene to the screen layer without a visible jump. The layer lacks
// the scene's zoom, so it is multiplied into the item's scale: scale 1 in a scene zoomed to 2
// becomes 2.
void HOClass::liftToScreen(HOObjects& lifted) {
  platform::Sprite& shown = *lifted.display;
  // Must be read before the item changes parent, as the conversion goes through the old one.
  const Point at = shown.parent() ? shown.parent()->localToGlobal(shown.position()) : shown.position();
  const double zoom = screen().zoomContainer->scaleX;
  shown.scaleX *= zoom;
  shown.scaleY *= zoom;
  screenLayer().addChildAt(lifted.display, windows().indexBelowWindows());
  shown.setPosition(at);
}

// Brings an item to the front inside the scene and notes its old depth for settleBack. An item
// already in front records nothing, so raising it twice does not overwrite the depth it came from.
void HOClass::raiseInScene(HOObjects& raised) {
  platform::Sprite& scene = *screen().zoomContainer;
  const auto index = scene.getChildIndex(*raised.display);
  if (index && *index != scene.numChildren() - 1) depthBefore_[static_cast<std::size_t>(raised.itemIdx)] = *index;
  scene.addChild(raised.display);
}

void HOClass::getCorrectItem(int targetID, int uiIdx) {
  const GameMode mode = playContext().gameMode;
  if (wordList_) countWordEntryDone();
  achievements().itemFound(FindKind::Single);
  addScore();
  HOObjects& found = item(targetID);
  // In these two modes the item stays a child of the scene and is only raised; in the others it
  // leaves the scene for its flight to the list.
  if (mode == GameMode::MEMORYFLASH_MODE || mode == GameMode::DEBUG_MODE) {
    raiseInScene(found);
  } else {
    liftToScreen(found);
  }
  found.found = true;
  itemFoundAr->push_back(targetID);
  missClickCount = 0;
  if (wordList_) {
    itemTextUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  } else {
    itemUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  }
  creditFind(targetID, uiIdx);
  // A negative scaleX turns positive, and in MirrorMode either sign flips: -0.5 becomes 0.5, and
  // 0.5 becomes -0.5. The flight has begun by now, but tweenFoundItem reads the icon's scale only
  // after the pop, so the item lands with the flipped sign.
  if (!wordList_ && mode == GameMode::CLASSIC_MODE && playContext().HOMode == FindMode::PICTURE_MODE) {
    platform::Sprite& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)]->display;
    if (icon.scaleX < 0 || playContext().MirrorMode) icon.scaleX = -icon.scaleX;
  }
}

void HOClass::creditFind(int targetID, int uiIdx) {
  ++itemFoundCount;
  ++comboCount;
  ++soundCombo;
  GameScreen& play = screen();
  // A find speeds up the hint only while none is ready: by 2 in challenge difficulty, by 1
  // otherwise.
  if (!play.hasHint) play.hintTimer += playContext().gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY ? 2 : 1;
  tweenFoundItem(targetID, uiIdx, 0);
}

// Reads the number in front of a group label: "3 cups" gives 3, while "cup", "3x cups" and an
// empty text give 0. Callers take 0 as a label for a single item.
int HOClass::leadingCount(const std::string& text) {
  const auto blank = text.find(' ');
  const std::string head = text.substr(0, blank);
  if (head.empty() || !std::ranges::all_of(head, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  return std::stoi(head);
}

void HOClass::getCorrectMultipleItem(int targetID, int uiIdx) {
  addScore();
  // The label drops only when an item lands, so those still in flight are taken off here. Tapping
  // all of "3 cups" quickly gives 3, then 3 - 1 = 2, then 3 - 2 = 1, and that last tap closes the
  // entry. The counter goes up afterwards, so the item just tapped is not deducted from its own
  // count.
  const int left = leadingCount(itemTextUIAr[static_cast<std::size_t>(uiIdx)]->text()) - multipleItemsTweening;
  const FindMode findMode = playContext().HOMode;
  if (left <= 1 && (findMode == FindMode::WORD_MODE || findMode == FindMode::MYSTERY_MODE)) countWordEntryDone();
  ++multipleItemsTweening;
  HOObjects& found = item(targetID);
  liftToScreen(found);
  found.found = true;
  itemFoundAr->push_back(targetID);
  ++itemFoundCount;
  missClickCount = 0;
  ++comboCount;
  ++soundCombo;
  GameScreen& play = screen();
  if (!play.hasHint) play.hintTimer += playContext().gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY ? 2 : 1;
  tweenFoundItem(targetID, uiIdx, 0);
  achievements().itemFound(FindKind::Repeated);
}

void HOClass::getLogo() {
  playFindSound();
  HOObjects& logo = item(itemLogoIdx);
  // Set before the animation and not cleared here, so further taps on the logo are ignored. The
  // find itself is recorded only once the logo has grown and shrunk away.
  logo.onTween = true;
  platform::Sprite& shown = *logo.display;
  platform::tween(scope_, shown, 0.4s).scale(1.5).ease(platform::Ease::ElasticOut).onComplete([this, &logo] {
    platform::tween(scope_, *logo.display, 0.5s).scale(0).onComplete([this, &logo] {
      achievements().logoFound();
      logo.display->visible = false;
      itemFoundAr->push_back(logo.itemIdx);
      currentPlayer().logoFound->at(static_cast<std::size_t>(screen().selectedPack)) = true;
    });
  });
}

void HOClass::getCoin(int targetID) {
  playFindSound();
  liftToScreen(item(targetID));
  tweenCoin(targetID, 0);
}

void HOClass::addScore() { scoreManager().updateScore(100 * playContext().difficultyMultiplier); }

// ---- Flights

void HOClass::stopHintCircle() {
  // Clearing the scope drops the per-frame call to tweenCircle. The angle goes back to a quarter
  // turn, the point below the item where the next hint flight arrives.
  if (global().ps) global().ps->pause();
  circleScope_.clear();
  currentAngle = 0.25;
}

void HOClass::popItem(HOObjects& popped, std::function<void()> then) {
  platform::Sprite& shown = *popped.display;
  // Running tweens, such as the hint's wobble, would fight over the same scale.
  platform::killTweensOf(shown);
  platform::tween(scope_, shown, 0.4s)
      .scaleX(shown.scaleX + 0.4)
      .scaleY(shown.scaleY + 0.4)
      .ease(platform::Ease::ElasticOut)
      .onComplete(std::move(then));
}

// Runs in two stages: 0 pops the item and calls back with 1, which flies it along a curve to its
// entry. onTween and itemTweening stay set until the landing, where removeItem or
// removeMultipleItem takes over.
void HOClass::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  HOObjects& flying = item(targetID);
  platform::Sprite& shown = *flying.display;
  flying.onTween = true;
  itemTweening = true;
  if (tweenCount == 0) {
    popItem(flying, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
    // The hint has done its work once its item is found, so the circling particle stops.
    if (targetID == revealedIdx) stopHintCircle();
    const auto& sparkle = global().psFound;
    if (playContext().EnableFoundItemParticle && sparkle) {
      sparkle->start();
      screenLayer().addChildAt(sparkle, windows().indexBelowWindows());
      const Point at = shown.parent()->localToGlobal(shown.position());
      sparkle->emitterX = at.x;
      sparkle->emitterY = at.y;
      platform::delayedCall(scope_, 0.5s, [sparkle] { sparkle->pause(); });
    }
    return;
  }
  platform::killTweensOf(shown);
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  // Takes the sign of a, so both control points bend to the same side.
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  platform::DisplayObject& target = entryDisplay(uiIdx);
  const Point to = target.position();
  const Point from = shown.position();
  const double dy = from.y - to.y;
  flying.path.setFollower(flying.display);
  // The curve first backs away from the entry, then overshoots it by a third of the height. From y
  // 400 to y 100, dy is 300 and the control points lie at y 500 and y 0.
  flying.path.init({from, {from.x + a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, to});
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  const bool member = wordList_ && flying.isMultiple;
  flying.path.start(
      seconds, platform::Ease::Linear, [this] { return stillPlaying(); },
      [this, targetID, uiIdx, member] {
        if (member) {
          removeMultipleItem(targetID, uiIdx);
        } else {
          removeItem(targetID, uiIdx);
        }
      });
  // One full spin, plus the icon's own tilt in picture lists. Word entries add no tilt.
  const double turn = wordList_ ? kFullTurn : kFullTurn + target.rotation;
  // Lasts as long as the path, so the item reaches the entry's size just as it arrives.
  platform::tween(scope_, shown, platform::Seconds(seconds))
      .scaleX(target.scaleX)
      .scaleY(target.scaleY)
      .rotation(shown.rotation + turn)
      .ease(platform::Ease::Linear);
}

void HOClass::removeItem(int targetIdx, int uiIdx) {
  if (wordList_) {
    ExtendTextField& entry = *itemTextUIAr[static_cast<std::size_t>(uiIdx)];
    entry.x = kOffStage;
    // The slot has to be free before setDisplayedItems runs below, or the next waiting entry could
    // not move into it.
    freeSlot(entry.placeNumber);
  } else {
    HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
    // Takes the list effects off the icon, so no filter or tint stays on it after its turn.
    icon.image->filters.clear();
    icon.image->color = platform::kWhite;
    icon.display->x = kOffStage;
    freeSlot(icon.placeNumber);
  }
  HOObjects& removed = item(targetIdx);
  removed.display->x = kOffStage;
  removed.onTween = false;
  --totalItems;
  itemTweening = false;
  setDisplayedItems();
  // Checked after the count has dropped, so the level ends on the landing of the last item and not
  // on the tap.
  if (totalItems <= 0) onLevelComplete();
}

void HOClass::settleBack(HOObjects& raised, std::function<void()> then) {
  platform::tween(scope_, *raised.display, 0.3s)
      .scale(1)
      .rotation(0)
      .ease(platform::Ease::Linear)
      .onComplete([this, &raised, then = std::move(then)] {
        // A negative depth means none was recorded, and the item stays where it is. The old depth
        // is restored only after the shrink, so the item remains in front while it moves.
        const int before = depthBefore_[static_cast<std::size_t>(raised.itemIdx)];
        if (before >= 0) screen().zoomContainer->addChildAt(raised.display, before);
        raised.onTween = false;
        if (then) then();
      });
}

// Updates a group's label as one member lands. For three cups the label goes from "3 cups" to "2
// cups", then to the singular, and the third landing finds no number and closes the entry through
// removeItem.
void HOClass::removeMultipleItem(int targetIdx, int uiIdx) {
  --multipleItemsTweening;
  platform::tween(scope_, *item(targetIdx).display, 0.7s).scale(0);
  // Cleared on each landing, even while other members of the group are still flying.
  itemTweening = false;
  ExtendTextField& entry = *itemTextUIAr[static_cast<std::size_t>(uiIdx)];
  const int count = leadingCount(entry.text());
  if (count == 0) return removeItem(targetIdx, uiIdx);
  if (count > 2) {
    entry.setText(std::to_string(count - 1) + entry.text().substr(entry.text().find(' ')));
  } else {
    entry.setText(singularLabel(groupWord(targetIdx)));
  }
}

void HOClass::tweenCoin(int targetID, int tweenCount) {
  HOObjects& coin = item(targetID);
  platform::Sprite& shown = *coin.display;
  coin.onTween = true;
  const bool express = playContext().gameMode == GameMode::EXPRESS_MODE;
  // Express leaves this flag alone, and removeCoin makes the same exception when the coin lands.
  if (!express) itemTweening = true;
  if (tweenCount == 0) return popItem(coin, [this, targetID] { tweenCoin(targetID, 1); });
  platform::killTweensOf(shown);
  const Point from = shown.position();
  int a = RandomRange(1, 2) == 1 ? -100 : 100;
  // Near the bottom the curve must go up and near the top down, whatever was drawn, to keep the
  // coin on screen. This comes before b, which follows the final sign of a.
  if (from.y > 500) a = -100;
  if (from.y < 100) a = 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const auto& score = scoreManager().scoreDisplayText;
  // Without a score display the coin heads for a fixed point near the top left.
  const Point to = score ? score->globalBounds().center() : Point{100, 20};
  const double dx = from.x - to.x;
  coin.path.setFollower(coin.display);
  // The same swing as a found item's, laid sideways: from x 700 to x 100, dx is 600 and the
  // control points lie at x 900 and x -100.
  coin.path.init({from, {from.x + dx / 3, from.y + a}, {from.x - 4 * dx / 3, from.y + b}, to});
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  coin.path.start(
      seconds, platform::Ease::Linear, [this] { return stillPlaying(); }, [this, targetID] { removeCoin(targetID); });
  platform::tween(scope_, shown, platform::Seconds(seconds))
      .scale(1)
      .rotation(shown.rotation + kFullTurn)
      .ease(platform::Ease::Linear);
}

void HOClass::removeCoin(int targetIdx) {
  HOObjects& coin = item(targetIdx);
  coin.display->x = -200;
  coin.onTween = false;
  if (playContext().gameMode != GameMode::EXPRESS_MODE) itemTweening = false;
  itemFoundAr->push_back(targetIdx);
  // Worth more at higher arcade levels, up to a cap, with the fraction cut off: level 0 gives 0.4
  // * 13 = 5.2, so 5; from level 29 on it is 0.4 * 42 = 16.8, so 16.
  scoreManager().updateScore(static_cast<int>(0.4 * std::min(13 + playContext().currentLevelArcade, 42)));
}

// ---- The hint

void HOClass::zoomBack() {
  GameScreen& play = screen();
  platform::Sprite& scene = *play.zoomContainer;
  // Only a zoomed-in scene needs moving. At scale 1, a position equal to the pivot puts the
  // scene's origin back on its parent's, and onScaleBack stays set until that is done.
  if (scene.scaleX > 1) {
    onScaleBack = true;
    platform::tween(scope_, scene, 0.2s)
        .scale(1)
        .x(scene.pivotX)
        .y(scene.pivotY)
        .ease(platform::Ease::Linear)
        .onComplete([this] { onScaleBack = false; });
    if (play.flashLightBG) platform::tween(scope_, *play.flashLightBG, 0.2s).scale(1).x(200).y(0);
    if (play.lens) platform::tween(scope_, *play.lens, 0.2s).scale(1);
  }
}

void HOClass::revealItem() {
  GameScreen& play = screen();
  // Runs before the hint check, so the view zooms out even when no hint is ready.
  zoomBack();
  if (!play.hasHint) return;
  std::vector<int> candidates;
  if (wordList_) {
    for (const auto& entry : itemTextUIAr) {
      if (!entry->aktif || entry->itemIsFound) continue;
      if (item(entry->idx).itemType != ItemType::AS_MULTIPLE_ID) {
        candidates.push_back(entry->idx);
        continue;
      }
      // Every unfound member of a group on show is a candidate. A group with three left therefore
      // comes up three times as often as a single item.
      for (const int id : *listedItemAr) {
        if (!item(id).found && item(id).itemType == ItemType::AS_MULTIPLE_ID && groupWord(id) == groupWord(entry->idx))
          candidates.push_back(id);
      }
    }
  } else {
    for (const auto& icon : itemUIAr) {
      if (icon->displayed && !icon->itemIsFound) candidates.push_back(icon->itemIdx);
    }
  }
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
  analytics().TrackEvent(DesignEvent::EVENT_PRESS_HINT, play.selectedPack + 1, revealedItem->itemName);
}

bool HOClass::chooseRevealed(const std::vector<int>& candidates) {
  if (candidates.empty()) return false;
  revealedIdx = candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size()) - 1))];
  revealedItem = &item(revealedIdx);
  // Reached only with a candidate in hand, so a hint is not spent when there is nothing to point
  // at.
  screen().useHint();
  return true;
}

void HOClass::pointAtRevealed() {
  const platform::Sprite& scene = *screen().zoomContainer;
  const auto& particle = global().ps;
  // Without the particle effect the item itself wobbles to give the hint.
  if (!playContext().EnableHintParticle || !particle) {
    tweenRevealedItem(revealedIdx);
  } else {
    particle->start();
    particle->emitterX = HINT_X;
    particle->emitterY = HINT_Y;
    const platform::Sprite& shown = *revealedItem->display;
    const Point at = scene.localToGlobal(shown.position());
    radiusX = shown.width();
    radiusY = shown.height();
    centerX = at.x;
    centerY = at.y;
    hintPath_ = std::make_unique<BezierPath>();
    hintPath_->setFollower(particle);
    // The path ends straight below the item at radiusY, exactly where tweenCircle starts: at a
    // quarter turn the cosine is 0 and the sine is 1.
    hintPath_->init({Point{HINT_X, HINT_Y},
                     {HINT_X, HINT_Y - RandomRange(-100, 300)},
                     {at.x - RandomRange(200, 400), at.y + radiusY},
                     {at.x, at.y + radiusY}});
    // Time grows with distance: 500 pixels take 1.5 seconds.
    const double distance = std::hypot(at.x - HINT_X, at.y - HINT_Y);
    hintPath_->startPS(
        0.003 * distance, platform::Ease::Linear, [this] { return stillPlaying(); },
        [this] { platform::runtime().enterFrame.connect(circleScope_, [this] { tweenCircle(); }); });
  }
}

void HOClass::tweenCircle() {
  if (screen().paused) return;
  const auto& particle = global().ps;
  // The angle is counted in turns, not radians. It falls from 0.25 to -1.75, so the particle goes
  // round the item twice before it stops. A paused game skips the step and resumes from the same
  // angle.
  currentAngle -= angleStep;
  particle->emitterX = centerX + std::cos(currentAngle * kFullTurn) * radiusX;
  particle->emitterY = centerY + std::sin(currentAngle * kFullTurn) * radiusY;
  if (currentAngle < -1.75) stopHintCircle();
}

void HOClass::tweenRevealedItem(int revealed) {
  HOObjects& wobbled = item(revealed);
  platform::tween(scope_, *wobbled.display, 0.3s)
      .scale(0.8)
      .ease(platform::Ease::Linear)
      .onComplete([this, revealed, &wobbled] {
        platform::Sprite* parent = wobbled.display->parent();
        // The depth is noted before the item moves to the front, because tweenRotation puts it
        // back there at the end.
        revealedDisplayIdx = parent ? parent->getChildIndex(*wobbled.display).value_or(0) : 0;
        if (parent) parent->addChild(wobbled.display);
        platform::tween(scope_, *wobbled.display, 0.6s).scale(1.4).ease(platform::Ease::ExpoOut);
        platform::tween(scope_, *wobbled.display, 0.3s)
            .rotation(-20 * kDegree)
            .ease(platform::Ease::Linear)
            .onComplete([this, revealed] { tweenRotation(revealed, 0); });
      });
}

void HOClass::tweenRotation(int revealed, int count) {
  HOObjects& wobbled = item(revealed);
  // Counts 0 to 5 give six swings of 0.3 seconds each way, about 3.6 seconds in all, before the
  // item settles.
  if (count <= 5) {
    platform::tween(scope_, *wobbled.display, 0.3s)
        .rotation(20 * kDegree)
        .ease(platform::Ease::Linear)
        .onComplete([this, revealed, count, &wobbled] {
          platform::tween(scope_, *wobbled.display, 0.3s)
              .rotation(-20 * kDegree)
              .ease(platform::Ease::Linear)
              .onComplete([this, revealed, count] { tweenRotation(revealed, count + 1); });
        });
    return;
  }
  platform::tween(scope_, *wobbled.display, 0.3s)
      .scale(1)
      .rotation(0)
      .ease(platform::Ease::Linear)
      .onComplete([this, &wobbled] {
        // The parent is looked up again at this point, as the item may have changed or lost it
        // during the wobble.
        if (platform::Sprite* parent = wobbled.display->parent())
          parent->addChildAt(wobbled.display, revealedDisplayIdx);
      });
}

}  // namespace game
