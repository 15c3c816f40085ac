/*
 * Runs an arcade level from build to win or loss. build resumes the recorded board through restore
 * or makes a new one through deal, and both paths end in startTargets, which ties the board's
 * signals to the counts and the score. A loss, or a win that leads on to a further level, clears
 * the started flag before the end banner flies, so that the finished board is not resumed. What a
 * resumed game needs is kept in currentPlayer().match3Arcade, which saveGame writes and restore
 * checks.
 */
#include "game/match3/Match3MiniGameArcade.h"

#include <algorithm>
#include <numeric>

#include "game/model/Achievement.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TextTable.h"
#include "game/windows/PlayScreenLink.h"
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

constexpr int kLastArcadeLevel = 300;
constexpr int kLowMoves = 5;
/// The counts are lettered in ink on the parchment of the slots, and turn green when done or red when missed.
constexpr platform::Color kCountInk = 0x381B0E;
constexpr platform::Color kFulfilledColor = 0x00FF00;
/// The bright green alone is lost on the pale parchment, so a done count is edged in the ink.
constexpr platform::Outline kFulfilledEdge{kCountInk, 2.5};
constexpr platform::Color kMissedColor = 0xFF0000;
/// The targets sit in the side panel's three slots, 100 apart and 90 high, each kind's tile over its count.
constexpr std::array<double, ArcadeTargets::kCount> kSlotY{150, 250, 350};
constexpr double kSlotX = 90;
constexpr double kScoreTextRise = 70;
constexpr platform::Point kParked{-200, -200};
constexpr platform::Point kMovesGlass{102, 529};

// A context maximum of zero or less is passed over, and the campaign then ends at level 300.
int lastLevel(const TGlobalClass& context) {
  const int last = context.MAX_LEVEL_ARCADE;
  return last > 0 ? last : kLastArcadeLevel;
}

}  // namespace

Match3MiniGameArcade::Match3MiniGameArcade(Global& registry) : Match3Screen(registry, kArcadeMatch3) {}

int Match3MiniGameArcade::campaignLevel() const { return playContext().currentLevelArcade; }

void Match3MiniGameArcade::continueCampaign() {
  playContext().currentLevelArcade = currentPlayer().arcade.currentLevel;
  scoreManager().setScore(currentPlayer().arcade.score);
}

std::string Match3MiniGameArcade::loadingText() const {
  return text("G_loading_text1") + " " + std::to_string(campaignLevel()) + " " + text("G_loading_text_match3_1") + " " +
         text("G_loading_text_match3_2");
}

// The order matters: restore compares the record with match3Level, deal takes its moves from
// level_, and both go on to fill rows_, so these three are ready before the board is made.
void Match3MiniGameArcade::build() {
  TPlayer& player = currentPlayer();
  achievements().arcadeMatch3Started();
  match3Level = player.match3Arcade.level;
  // A fresh game's numbers come from its level alone, so that none can be carried over from another game.
  level_ = ArcadeMatch3Level::of(match3Level);
  startingMove_ = level_.moves;
  // One label per board cell, made once and reused; addScore picks it by the tile's cell index.
  for (auto& field : tileScoreTextAr_) {
    field = add<ExtendTextField>(80, 40, "+20", kMainFace, 35, platform::kWhite);
    field->centerPivot();
    field->setPosition(kParked);
    field->visible = field->touchable = false;
  }
  addTargetRows();
  // A record not marked as started is not read at all, and one that restore refuses falls through
  // to a new deal.
  if (!player.match3Arcade.started || !restore()) deal();

  addMovesBar();
  moveLeftText_ = add<ExtendTextField>(184, 34, "", kMainFace, 20, platform::kBlack);
  moveLeftText_->centerPivot();
  moveLeftText_->setPosition(kMovesGlass.x, kMovesGlass.y + 2);
  moveLeftText_->touchable = false;
  addPauseAndScore();
  addDimmerAndBanners(text("G_match3_outofmoves_text"), text("G_match3_nopossiblemoves_text"),
                      text("G_match3_levelcomplete_text"), 80);
  finishBuild();
}

void Match3MiniGameArcade::addTargetRows() {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    TargetRow& row = rows_[k];
    row.picture = add<platform::Image>();
    row.picture->setPosition(kSlotX, kSlotY[k] - 12);
    row.count = add<ExtendTextField>(110, 30, "0/0", kMainFace, 25, kCountInk);
    row.count->setPosition(kSlotX - 55, kSlotY[k] + 14);
    row.picture->touchable = row.count->touchable = false;
  }
}

// Checks everything before it changes anything: a false return leaves level_ and targets_
// untouched, so that deal can follow. The 0 passed for goal items means that a board holding a
// goal kind is refused.
bool Match3MiniGameArcade::restore() {
  const ArcadeMatch3Progress& saved = currentPlayer().match3Arcade;
  const auto position =
      Match3Position::restore(kArcadeMatch3, *saved.availableTypes, *saved.tiles, saved.totalMoveLeft, 0);
  // The loop below indexes each list up to kCount, so a list of another length has to be refused
  // first.
  const auto three = [](const auto& list) { return list->size() == std::size_t(ArcadeTargets::kCount); };
  if (!position || saved.level != match3Level || !three(saved.targetType) || !three(saved.targetTotal) ||
      !three(saved.targetCurrent)) {
    return false;
  }
  ArcadeTargets::List targets;
  for (int k = 0; k < ArcadeTargets::kCount; ++k) {
    targets[k] = {
        .type = (*saved.targetType)[k], .total = (*saved.targetTotal)[k], .current = (*saved.targetCurrent)[k]};
  }
  // A record that was never written, or was written over, gives a new board.
  const auto sound = [&](const ArcadeTarget& target) {
    // A type must occur exactly once among the targets: with types 2, 2 and 5, the first 2 is
    // counted twice and the record is refused.
    return target.total > 0 && target.current >= 0 && std::ranges::count(position->availableTypeAr, target.type) > 0 &&
           std::ranges::count(targets, target.type, &ArcadeTarget::type) == 1;
  };
  if (!std::ranges::all_of(targets, sound)) return false;
  // The total is summed again from the targets: 10, 12 and 8 give 30. level_.moves keeps the
  // level's full number, since the moves still to play travel in the position.
  level_.totalItems = std::accumulate(targets.begin(), targets.end(), 0,
                                      [](int sum, const ArcadeTarget& target) { return sum + target.total; });
  level_.minTarget = saved.minTarget;
  startTargets(targets, *position);
  return true;
}

void Match3MiniGameArcade::deal() {
  const Match3Position position = Match3Position::deal(kArcadeMatch3, level_.moves, platform::random());
  // The targets are allocated from the kinds drawn for this board, so the position has to be dealt
  // first.
  startTargets(ArcadeTargets::allocate(level_, position.availableTypeAr, platform::random()), position);
  // The record is written with the flag, so that a flag never stands for a board that was not stored.
  currentPlayer().match3Arcade.started = true;
  // Must follow startTargets, because saveGame returns without writing while board_ is null.
  saveGame();
}

// Shared by restored and new games. targets_ is filled first, as startBoard is handed the object
// inside it.
void Match3MiniGameArcade::startTargets(const ArcadeTargets::List& targets, const Match3Position& position) {
  targets_.emplace(targets);
  startBoard(position, *targets_);
  targets_->scored.connect(scope(), [this](const Match3Object& tile, int points) {
    addScore(tile, points);
    showTargets(false);
  });
  board_->tileRemoved.connect(scope(), [this](const Match3Object&) { achievements().arcadeTileRemoved(); });
  // The last move has settled; even when its cascade gave moves back, the counts still missing stay red.
  board_->lastMoveSettled.connect(scope(), [this] { showTargets(true); });
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    rows_[k].picture->texture = match3Atlas().getTexture(variant().picture(targets[k].type));
    rows_[k].picture->centerPivot();
    rows_[k].picture->setScale(variant().tileScale);
  }
  showTargets(false);
}

// Red holds once given: a count at 7/10 marked by a call with true is still red at 8/10 after a
// call with false, and only reaching its total turns it green. Without the check for red in the
// last branch, the next scored tile would put it back to ink.
void Match3MiniGameArcade::showTargets(bool markUnfulfilled) {
  const ArcadeTargets::List& targets = targets_->list();
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    ExtendTextField& count = *rows_[k].count;
    count.setText(std::to_string(targets[k].current) + "/" + std::to_string(targets[k].total));
    count.style.outline = targets[k].fulfilled() ? std::optional(kFulfilledEdge) : std::nullopt;
    if (targets[k].fulfilled()) {
      count.style.color = kFulfilledColor;
    } else if (markUnfulfilled) {
      count.style.color = kMissedColor;
    } else if (count.style.color != kMissedColor) {
      count.style.color = kCountInk;
    }
  }
}

void Match3MiniGameArcade::addScore(const Match3Object& tile, int points) {
  scoreManager().updateScore(points);
  ExtendTextField& field = *tileScoreTextAr_[tile.cell.idx()];
  // The same cell can score again within the 0.7 seconds; the earlier tween is dropped so that its
  // end does not hide the new number.
  platform::killTweensOf(field);
  field.setText("+" + std::to_string(points));
  field.setPosition(tile.x, tile.y);
  field.visible = true;
  // The label climbs 70, from y 300 to 230 for instance. The callback holds a plain reference to
  // it, so Kill ends these tweens before it releases the labels.
  tween(field, 0.7s).y(tile.y - kScoreTextRise).ease(Ease::ExpoOut).onComplete([&field] {
    field.visible = false;
    field.setPosition(kParked);
  });
}

void Match3MiniGameArcade::refreshMoves() {
  const int moves = totalMoveLeft();
  moveLeftText_->setText(text("G_match3_moves_text") + " : " + std::to_string(moves));
  // Five moves left already count as low, six do not.
  const bool low = moves <= kLowMoves;
  moveLeftText_->style.color = low ? platform::kWhite : platform::kBlack;
  moveLeftText_->style.outline = low ? kUnderTheBar : kOnTheBar;
}

void Match3MiniGameArcade::nextLevel() {
  // The last level takes the other ending here, before any moves are turned into points.
  if (campaignLevel() >= lastLevel(playContext())) {
    completeCampaign();
    return;
  }
  TPlayer& player = currentPlayer();
  player.match3Arcade.started = false;
  // Seven moves left give 700 points; a negative count gives none.
  convertedBonus_ = std::max(0, totalMoveLeft()) * kPointsPerMove;
  scoreManager().updateScore(convertedBonus_);
  // The member and the record step on together and are saved before the banner, while
  // campaignLevel() still gives the level just won.
  player.match3Arcade.level = ++match3Level;
  saveData().save();
  flyEndBanner(true, [this] {
    // The summary's save holds the star that it shows.
    const TSaveGame::Together together(saveData());
    // The bonus was added before the banner, so this total includes it.
    currentPlayer().initScore = scoreManager().totalScore;
    windowLayer().showWindow(TWindowState::ARCADE_LEVEL_COMPLETE);
    // The window has advanced the level, and the reward goes by the level that comes next.
    starReward().rewardLevel(campaignLevel(), "M3 Arcade");
    if (PlayScreenLink* play = playScreenLink(_global)) play->countLevelWithoutHint();
    saveData().save();
  });
}

void Match3MiniGameArcade::completeCampaign() {
  showDimmer(true);
  achievements().arcadeCompleted(scope(), [this] { windowLayer().showWindow(TWindowState::ARCADE_COMPLETE_ALL); });
}

void Match3MiniGameArcade::endGame() {
  showTargets(true);
  // The level number stays as it is, so the next build deals a new board for the same level.
  currentPlayer().match3Arcade.started = false;
  saveData().save();
  flyEndBanner(false, [this] {
    showTargets(true);
    windowLayer().showWindow(TWindowState::ARCADE_LEVEL_FAILED);
  });
}

void Match3MiniGameArcade::saveGame() {
  // A finished board is not written, so a late save cannot put it back into the record.
  if (!board_ || board_->finished()) return;
  TPlayer& player = currentPlayer();
  ArcadeMatch3Progress& saved = player.match3Arcade;
  const Match3Position position = board_->position();
  saved.level = match3Level;
  player.arcade.totalItems = level_.totalItems;
  saved.maxChance = 0;
  saved.minTarget = level_.minTarget;
  saved.tiles = std::vector<int>(position.tileTypeAr.begin(), position.tileTypeAr.end());
  std::vector<int> types, totals, counts;
  std::vector<bool> fulfilled;
  // The lists run in parallel: index k in each describes the same target, which is how restore
  // joins them again. The fulfilled flags are written too, but restore works from the counts
  // alone.
  for (const ArcadeTarget& target : targets_->list()) {
    types.push_back(target.type);
    totals.push_back(target.total);
    counts.push_back(target.current);
    fulfilled.push_back(target.fulfilled());
  }
  saved.targetType = types;
  saved.targetTotal = totals;
  saved.targetCurrent = counts;
  saved.targetFulfilled = fulfilled;
  saved.totalMoveLeft = position.totalMoveLeft;
  saved.availableTypes = position.availableTypeAr;
  player.arcade.score = scoreManager().totalScore;
  saveData().save(player.playerIdx);
}

// Tweens go first because their callbacks refer to the labels, and targets_ outlasts the base
// class's Kill because the board was started with it. The labels may still be null if the screen
// was not built.
void Match3MiniGameArcade::Kill() {
  for (auto& field : tileScoreTextAr_) {
    if (field) platform::killTweensOf(*field);
  }
  Match3Screen::Kill();
  targets_.reset();
  for (auto& field : tileScoreTextAr_) field.reset();
  for (TargetRow& row : rows_) row = {};
  moveLeftText_.reset();
}

}  // namespace game
