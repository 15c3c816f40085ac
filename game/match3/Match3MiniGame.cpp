/*
 * Plays the story's match-3 level: it sets up the board and its goal, leads the player through the
 * tutorial and carries the result into the profile. build() takes up the stored board or deals a
 * new one, then hooks the tutorial and the notices to the signals of board and goal.
 * match3TutorProgress is shared by the dialogue, the OK button and the board's settle hook, each
 * of which can move it on. A finished board ends in nextLevel() or endGame(), which book the score
 * and save before the closing animation leads to a window.
 */
#include "game/match3/Match3MiniGame.h"

#include <algorithm>

#include "game/model/ConstClass.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/windows/JournalPage.h"
#include "game/windows/JournalText.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Ease;
using platform::tween;

constexpr int kWinScore = 300;
/// The goal's name is lettered in ink on the parchment of its slot.
constexpr platform::Color kInk = 0x381B0E;
// Paid on a win for each move left over: 7 moves are worth 140 points.
constexpr int kPointsPerEnergy = 20;
constexpr int kLowEnergy = 5;
constexpr platform::Color kLowEnergyColor = 0xFF0000;

/// The progress bar fills through a window of the side panel, bottom up, and takes a second to catch up.
constexpr platform::Rect kProgressWindow{165, 110, 14, 378};
constexpr platform::Point kProgressGlass{157, 99};
constexpr double kBarStepPerFrame = 1.0 / 30;
/// The goal item shows in the panel's first slot, its name under it.
constexpr platform::Point kGoalSlot{90, 128};
constexpr double kGoalIconScale = 1;
constexpr double kNoticeRise = 80;
constexpr platform::Point kBoxParked{512, -120};
constexpr platform::Point kBoxShown{512, 300};

/// Where the tutorial points, and where its box goes when it would cover the tile it points at.
constexpr double kArrowBeforeTile = 50;
constexpr double kArrowBeforeGoal = 30;
constexpr platform::Point kArrowAtEnergy{190, 529};
// These steps are values of match3TutorProgress and lines of the dialogue. The hint step ends with
// a match instead of the OK button, the free step leaves the board unlocked, and the goal step
// waits until a goal item is on the board.
constexpr int kHintStep = 2;
constexpr int kProgressStep = 3;
constexpr int kFreeStep = 7;
constexpr int kGoalStep = 8;
/// In the hint step the moves of the first kind are passed over: that kind is on every board, and the first line
/// asks for something else.
constexpr int kKindPassedOver = 1;

}  // namespace

StoryGoalItem StoryGoalItem::of(int storyLevel) {
  // The listed levels come before the rules below. Without its case, 75 would fall under the
  // multiples of 15 and announce a scroll instead of the journal.
  switch (storyLevel) {
    case 20:
      return {"Lantern", "lantern", "Lantern Found"};
    case 35:
      return {"Hourglass", "hourglass", "Hourglass Found"};
    case 50:
      return {"Bloodring", "bloodring", "Bloodring Found"};
    case 65:
      return {"Seashell", "seashell", "Seashell Found"};
    case 75:
      return {"Magic Scroll", "scroll_portal", "Journal Found"};
    default:
      break;
  }
  // Levels 10, 25 and 40 give the box, 15, 30 and 45 the scroll. Level 0 is also a multiple of 15
  // and is kept out by the second test, so it gets the pendant.
  if (storyLevel % 15 == 10) return {"Journal Box", "box", "Journal Found"};
  if (storyLevel % 15 == 0 && storyLevel > 0) return {"Magic Scroll", "scroll_portal", "Scroll Found"};
  return {"Pendant", "pendant", "Pendant Found"};
}

Match3MiniGame::Match3MiniGame(Global& registry) : Match3Screen(registry, kStoryMatch3) {}

int Match3MiniGame::lastPlayBoxOf(int storyLevel) {
  const auto found = std::ranges::find(levelAr, storyLevel);
  // The result 0 stands both for the first entry and for a level that is not in the list, so it
  // can't tell whether a level has a box. nextLevel() searches the list itself for that.
  return found == levelAr.end() ? 0 : static_cast<int>(found - levelAr.begin());
}

// The campaign's level chooses the goal item and the journal page. It is a different number from
// match3Level, which sets the board and its score.
int Match3MiniGame::campaignLevel() const { return playContext().currentLevelStory; }

void Match3MiniGame::continueCampaign() {
  playContext().currentLevelStory = currentPlayer().story.currentLevel;
  scoreManager().setScore(currentPlayer().story.score);
}

std::string Match3MiniGame::loadingText() const {
  return "Level " + std::to_string(campaignLevel()) + " - Match 3 Minigame STORY MODE\\nNow Loading...";
}

std::string Match3MiniGame::goalPicture() const { return StoryGoalItem::of(campaignLevel()).picture; }

void Match3MiniGame::build() {
  skipMatch3 = false;
  showingDiary_ = holdingSettle_ = false;
  match3Level = currentPlayer().match3Story.level;
  match3TutorProgress = currentPlayer().match3Story.tutorStep;
  level_ = StoryMatch3Level::of(match3Level);
  startingMove_ = level_.startingMove;
  // Either way goal_ and board_ exist from here on, which the hooks further down rely on. A stored
  // board that fails its checks is replaced by a new deal.
  if (!currentPlayer().match3Story.started || !restore()) deal();
  // The bar starts empty even on a restored board and climbs to its level frame by frame in
  // updateGoal().
  shownBar_ = 0;

  addGoalParts();
  addMovesBar();
  energyLabel_ = add<ExtendTextField>(104, 34, "ENERGY :", kMainFace, 22, platform::kBlack);
  energyLabel_->style.hAlign = platform::HAlign::Right;
  energyLabel_->setPosition(24, 512);
  moveLeftInfo_ = add<ExtendTextField>(56, 34, "", kMainFace, 25, platform::kBlack);
  moveLeftInfo_->style.hAlign = platform::HAlign::Left;
  moveLeftInfo_->setPosition(134, 511);
  for (auto* part : {energyLabel_.get(), moveLeftInfo_.get()}) {
    part->touchable = false;
    part->style.outline = kOnTheBar;
  }
  addPauseAndScore();
  notifText_ = add<ExtendTextField>(300, 50, "", "delicious", 30, platform::kWhite);
  notifText_->centerPivot();
  notifText_->visible = notifText_->touchable = false;
  journalBox_ = add<platform::Image>(match3Atlas().getTexture("box"));
  journalBox_->centerPivot();
  journalBox_->setPosition(kBoxParked);
  journalBox_->touchable = false;
  journalPage_ = add<JournalPage>(journalPagePicture(lastingAssets()), textTable());
  // showingDiary_ stays set through the second of waiting and is cleared just before the window
  // opens.
  journalPage_->closed.connect(scope(), [this] {
    platform::delayedCall(scope(), 1s, [this] {
      showingDiary_ = false;
      windowLayer().showWindow(TWindowState::MATCH3_COMPLETE);
    });
  });
  addDimmerAndBanners("OUT OF MOVES!", "NO POSSIBLE MOVES!", "LEVEL COMPLETE!", 60);

  // The board asks this before it collects or matches anything, so the tutorial can stop it at
  // that point.
  board_->holdsSettle = [this] { return holdForTutorial(); };
  // In the hint step the first tile to come back proves that the player's swap made a match, and
  // that moves the tutorial on.
  board_->tileRespawned.connect(scope(), [this] {
    if (match3TutorProgress != kHintStep) return;
    match3TutorProgress = kProgressStep;
    windowLayer().hideTutorial();
    showTutor();
  });
  goal_->collected.connect(scope(), [this](const Match3Object& tile) { tweenNotifText(tile.x, tile.y); });

  finishBuild();
  windowLayer().assign(windowLayer().tutorial().okButton(), Role::OK_TUT_BUTTON, [this] { tutorialOk(); });
  showTutor();
}

// Returns false before it touches goal_, board_ or the score, so that build() can go on to deal()
// as if there had been no record.
bool Match3MiniGame::restore() {
  const StoryMatch3Progress& saved = currentPlayer().match3Story;
  // The record's stampOnBoardCount holds barFilledCount, as saveGame() writes it. The number of
  // goal items on the board is worked out from the progress and must agree with the tiles, or the
  // record is refused.
  const StoryGoal::Progress progress{.itemProgress = saved.itemProgress,
                                     .barFilledCount = saved.stampOnBoardCount,
                                     .stampDroppedCount = saved.stampDropCount};
  const int onBoard = progress.stampOnBoardCount();
  const auto position =
      Match3Position::restore(kStoryMatch3, *saved.availableTypes, *saved.tiles, saved.totalMoveLeft, onBoard);
  // A record of another level, or one that was never written, gives a new board.
  const bool sound = position && saved.level == match3Level && saved.minTarget > 0 && progress.itemProgress >= 0 &&
                     onBoard >= 0 && progress.stampDroppedCount <= StoryMatch3Level::totalItems &&
                     std::ranges::count_if(position->tileTypeAr, isGoalKind) == onBoard;
  if (!sound) return false;
  // The stored target replaces the one from StoryMatch3Level::of(), so the goal and the next save
  // both go on with it.
  level_.minTarget = saved.minTarget;
  // The goal is made before the board, because the board keeps a reference to it.
  goal_.emplace(saved.minTarget, progress, platform::random());
  startBoard(*position, *goal_);
  scoreManager().setScore(currentPlayer().story.score);
  return true;
}

void Match3MiniGame::deal() {
  goal_.emplace(level_.minTarget, StoryGoal::Progress{}, platform::random());
  startBoard(Match3Position::deal(kStoryMatch3, level_.startingMove, platform::random()), *goal_);
  // The record is written with the flag, so that a flag never stands for a board that was not stored.
  currentPlayer().match3Story.started = true;
  saveGame();
}

void Match3MiniGame::addGoalParts() {
  const StoryGoalItem item = StoryGoalItem::of(campaignLevel());
  goalIcon_ = add<platform::Image>(match3Atlas().getTexture(item.picture));
  goalIcon_->centerPivot();
  goalIcon_->setPosition(kGoalSlot);
  goalIcon_->setScale(kGoalIconScale);
  customerRequest_ = add<ExtendTextField>(110, 34, item.label, kMainFace, 25, kInk);
  customerRequest_->style.autoScale = true;
  customerRequest_->setPosition(kGoalSlot.x - 55, kGoalSlot.y + 34);
  progressBar_ = add<platform::Sprite>();
  progressBar_->clipRect = kProgressWindow;
  progressFill_ = progressBar_->add<platform::Image>(gameAtlas().getTexture("timer_fill"));
  // The fill starts just below the window, at y = 488, where the clip hides it. updateGoal() then
  // raises it: half full puts it at y = 299.
  progressFill_->setPosition(kProgressWindow.x, kProgressWindow.y + kProgressWindow.height);
  progressGlass_ = add<platform::Image>(gameAtlas().getTexture("timer_glass"));
  progressGlass_->setPosition(kProgressGlass);
  goalIcon_->touchable = customerRequest_->touchable = false;
  progressBar_->touchable = progressGlass_->touchable = false;
}

void Match3MiniGame::refreshMoves() {
  const int moves = totalMoveLeft();
  moveLeftInfo_->setText(std::to_string(moves));
  const platform::Color color = moves <= kLowEnergy ? kLowEnergyColor : platform::kBlack;
  moveLeftInfo_->style.color = energyLabel_->style.color = color;
}

void Match3MiniGame::updateGoal() {
  const double target = goal_->barLevel();
  // Moves toward the target from either side by at most one step a call. The min and max stop it
  // at the target, so it doesn't swing around it.
  shownBar_ = shownBar_ < target ? std::min(target, shownBar_ + kBarStepPerFrame)
                                 : std::max(target, shownBar_ - kBarStepPerFrame);
  progressFill_->y = kProgressWindow.y + kProgressWindow.height * (1 - shownBar_);
}

bool Match3MiniGame::countsIdle() const {
  const TutorialOverlay& tutorial = windowLayer().tutorial();
  // While tutorial text is showing, the idle count stands still and the hint doesn't come up over
  // it.
  return !(tutorial.tutText && tutorial.tutText->visible);
}

// Four filled at match3Level 3 give 4 * (5 + 3) = 32 points. It reads the current match3Level, so
// it has to be called before the level is raised.
int Match3MiniGame::goalLevelScore() const { return goal_->progress().barFilledCount * (5 + match3Level); }

void Match3MiniGame::slideGoalLabelOff() {
  tween(*customerRequest_, 1s).x(-customerRequest_->width()).ease(Ease::Linear);
  tween(*goalIcon_, 1s).x(-goalIcon_->width()).ease(Ease::Linear);
}

void Match3MiniGame::tweenNotifText(double x, double y) {
  // One text serves all notices. An item collected while it is still rising gets no notice of its
  // own.
  if (notifText_->visible) return;
  notifText_->setText(StoryGoalItem::of(campaignLevel()).notice);
  notifText_->setPosition(x, y);
  notifText_->visible = true;
  tween(*notifText_, 1s).y(y - kNoticeRise).ease(Ease::ExpoOut).onComplete([this] { notifText_->visible = false; });
}

void Match3MiniGame::nextLevel() {
  windowLayer().hideTutorial();
  windowLayer().hideArrow();
  TPlayer& player = currentPlayer();
  player.match3Story.tutorStep = match3TutorProgress;
  // With the flag cleared, the next build() deals a new board and doesn't try to restore this one.
  player.match3Story.started = false;
  convertedBonus_ = std::max(0, totalMoveLeft()) * kPointsPerEnergy;
  // Booked before match3Level goes up, since goalLevelScore() depends on it. With 7 moves left
  // this adds 300 + 140 and the goal's own points.
  scoreManager().updateScore(kWinScore + convertedBonus_ + goalLevelScore());
  slideGoalLabelOff();
  player.match3Story.level = ++match3Level;
  // Saved before the banner flies, so the win is on record even if the screen goes away during the
  // animation.
  saveData().save();
  flyEndBanner(true, [this] {
    currentPlayer().initScoreStory = scoreManager().totalScore;
    saveData().save();
    const int level = campaignLevel();
    lastPlayBox = lastPlayBoxOf(level);
    // Levels in levelAr show the journal box and its page first, and the page's closing then opens
    // the window. The others go straight to it.
    if (std::ranges::count(levelAr, level) > 0) {
      tweenBox();
    } else {
      windowLayer().showWindow(TWindowState::MATCH3_COMPLETE);
    }
  });
}

// A loss still pays for what the goal has gathered, but neither the win score nor the moves.
// match3Level stays as it is, so the next deal is for the same level.
void Match3MiniGame::endGame() {
  scoreManager().updateScore(goalLevelScore());
  slideGoalLabelOff();
  currentPlayer().match3Story.started = false;
  saveData().save();
  flyEndBanner(false, [this] { windowLayer().showWindow(TWindowState::MATCH3_FAILED); });
}

// The box flies in, shakes, shrinks to nothing, and then the page flies in. Each stage is started
// by the end of the one before, and the page's closed signal leads on to the window.
void Match3MiniGame::tweenBox() {
  showingDiary_ = true;
  // The skip flow plays it over its own dimmer, so the box and the page go to the top of the layer.
  for (const std::shared_ptr<platform::DisplayObject>& part :
       {std::static_pointer_cast<platform::DisplayObject>(journalBox_),
        std::static_pointer_cast<platform::DisplayObject>(journalPage_)}) {
    // A part that isn't on a layer is passed over. `part` keeps its own hold on the object between
    // the removal and the adding.
    platform::Sprite* layer = part->parent();
    if (!layer) continue;
    layer->removeChild(*part);
    layer->addChild(part);
  }
  platform::DisplayObject& box = *journalBox_;
  box.setPosition(kBoxParked);
  box.setScale(1);
  // Fifteen levels share a page, counted from 0: levels 1 to 15 give page 0, level 20 page 1 and
  // level 75 page 4, within the pages there are.
  const int page = std::clamp((campaignLevel() + 14) / 15, 1, kJournalPageCount) - 1;
  tween(scope(), box, 1.5s).x(kBoxShown.x).y(kBoxShown.y).scale(1.5).ease(Ease::ExpoIn).onComplete([this, &box, page] {
    tween(scope(), box, 1s).x(kBoxShown.x - 10).y(kBoxShown.y - 10).ease(Ease::Rough);
    tween(scope(), box, 1s).delay(0.1s).x(kBoxShown.x).y(kBoxShown.y).ease(Ease::Rough).onComplete([this, &box, page] {
      tween(scope(), box, 0.5s).scale(0).onComplete([this, &box, page] {
        // Parked at full size again, so that the box is out of sight and ready for another flight.
        box.setPosition(kBoxParked);
        box.setScale(1);
        sounds().playSFX("paper");
        journalPage_->flyIn(page);
      });
    });
  });
}

void Match3MiniGame::saveGame() {
  StoryMatch3Progress& saved = currentPlayer().match3Story;
  saved.tutorStep = match3TutorProgress;
  // The tutorial step is stored in any case, the board only while it can still be played. After a
  // win or loss the record keeps its old tiles, and the cleared started flag keeps them from being
  // used.
  if (board_ && !board_->finished()) {
    // position() leaves out a swap that hasn't been paid for, so the tiles and the move count
    // belong together.
    const Match3Position position = board_->position();
    const StoryGoal::Progress& progress = goal_->progress();
    saved.level = match3Level;
    saved.totalItems = StoryMatch3Level::totalItems;
    saved.minTarget = level_.minTarget;
    saved.tiles = std::vector<int>(position.tileTypeAr.begin(), position.tileTypeAr.end());
    saved.totalMoveLeft = position.totalMoveLeft;
    saved.availableTypes = position.availableTypeAr;
    saved.stampDropCount = progress.stampDroppedCount;
    saved.stampOnBoardCount = progress.barFilledCount;
    saved.itemProgress = progress.itemProgress;
  }
  saveData().save(currentPlayer().playerIdx);
}

void Match3MiniGame::Suspend() {
  saveGame();
  // The pause window stays away when another window is open or the screen is dimmed.
  if (!windowLayer().windowOpen() && !dimmed()) windowLayer().showWindow(TWindowState::PAUSE_GAME);
}

void Match3MiniGame::showTutor() {
  // The goal step shows nothing here. holdForTutorial() brings its text up once there is an item
  // to point at, and until then the board stays as the free step left it.
  if (match3TutorProgress >= kTutorialDone || match3TutorProgress == kGoalStep) return;
  windowLayer().showTutorial(MATCH3_DIALOGUE, match3TutorProgress);
  showDialogue(match3TutorProgress);
}

void Match3MiniGame::showDialogue(int idx) {
  // Locks the whole board in each step but the free one. The hint step then unlocks just the three
  // cells of its move.
  view_->lockAll(idx != kFreeStep);
  if (idx == kHintStep) {
    windowLayer().tutorial().okButton().visible = false;
    const auto move = board_->highlightPossible(kKindPassedOver);
    if (!move) return;
    for (const BoardCell cell : *move) view_->unlock(cell);
    const Match3Object& first = board_->tiles()[(*move)[0]];
    // The box goes where it leaves the tile to be seen, and stays on the stage.
    const double boxWidth = windowLayer().tutorial().window->width();
    // A tile in columns 0 to 3 sends the box to the right, at 500 or as far as its width allows;
    // others send it to x = 80. In the same way a tile in the lower half puts the box at the top.
    const double boxX = first.cell.col <= 3 ? std::min(500.0, kStageWidth - boxWidth) : 80;
    // The text is shown a second time, now with a place, so the button is hidden again after it.
    windowLayer().showTutorial(MATCH3_DIALOGUE, kHintStep, boxX, first.y > kStageHeight / 2.0 ? 100 : 450);
    windowLayer().tutorial().okButton().visible = false;
    windowLayer().showArrow(first.x - kArrowBeforeTile, first.y);
  } else if (idx == kProgressStep) {
    windowLayer().showArrow(progressGlass_->x + 20, progressGlass_->y + progressGlass_->height() - 170, true);
  } else if (idx == 4 || idx == 5) {
    windowLayer().showArrow(kArrowAtEnergy.x, kArrowAtEnergy.y, true);
  }
}

// Asked on each frame in which a settle is due. In the goal step it stops the first settle that
// finds a goal item on the board, so the item is explained before the bottom row can be collected.
bool Match3MiniGame::holdForTutorial() {
  if (holdingSettle_) return true;
  if (match3TutorProgress != kGoalStep) return false;
  const auto item =
      std::ranges::find_if(board_->tiles(), [](const Match3Object& tile) { return isGoalKind(tile.type); });
  if (item == board_->tiles().end()) return false;
  windowLayer().showTutorial(MATCH3_DIALOGUE, kGoalStep);
  windowLayer().showArrow(item->x - kArrowBeforeGoal, item->y);
  view_->lockAll(true);
  // Moved on while the text is still showing, so that tutorialOk() takes its last branch and
  // releases the board.
  match3TutorProgress = kTutorialDone;
  holdingSettle_ = true;
  return true;
}

void Match3MiniGame::tutorialOk() {
  windowLayer().hideTutorial();
  windowLayer().hideArrow();
  // From the free step this leads to the goal step, for which showTutor() shows nothing.
  if (match3TutorProgress < kTutorialDone) {
    ++match3TutorProgress;
    showTutor();
    return;
  }
  // The settle that the goal item's step held back runs on the next frame.
  holdingSettle_ = false;
  view_->lockAll(false);
}

void Match3MiniGame::Kill() {
  // The window layer may be gone already, and then there is nothing to hide.
  if (windowsIfThere()) {
    windowLayer().hideTutorial();
    windowLayer().hideArrow();
  }
  Match3Screen::Kill();
  // The board refers to the goal, so the goal is dropped only after the base class has shut down.
  goal_.reset();
  for (auto* part : {&customerRequest_, &energyLabel_, &moveLeftInfo_, &notifText_}) part->reset();
  goalIcon_.reset();
  progressBar_.reset();
  progressFill_.reset();
  progressGlass_.reset();
  journalBox_.reset();
  journalPage_.reset();
}

}  // namespace game
