#include "game/match3/Match3View.h"

#include <cmath>
#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace game {
namespace {

/// A hinted tile grows to 1.2 and back in 0.8 s; a goal item swings evenly from 10 degrees one way to 10 the other
/// and back in 0.6 s, at the board's 30 frames a second.
constexpr double kPulseFrames = 24;
constexpr double kPulseGrowth = 0.2;
constexpr double kWobbleFrames = 18;
constexpr double kWobbleDegrees = 10;
/// A popped tile swells to 1.2 in the first half of its pop and shrinks to nothing in the second.
constexpr double kPopGrowth = 0.2;

double popScale(const Match3Object& tile) {
  if (!tile.removed) return 1;
  const double half = Match3Board::kPopFrames / 2.0;
  const double frames = tile.refill.framesPopping;
  if (frames <= half) return 1 + kPopGrowth * frames / half;
  return (1 + kPopGrowth) * std::max(0.0, 1 - (frames - half) / half);
}

double wave(int frame, double period) { return std::sin(2 * std::numbers::pi * frame / period); }

/// From 1 down to -1 in the first half of each period, and back up in the second, at an even pace.
double swing(int frame, double period) {
  const double phase = std::fmod(frame, period) / period;
  return phase < 0.5 ? 1 - 4 * phase : 4 * phase - 3;
}

}  // namespace

Match3View::Match3View(const platform::TextureAtlas& atlas, std::string goalPicture)
    : atlas_(atlas), goalPicture_(std::move(goalPicture)) {
  for (auto& image : images_) {
    image = add<platform::Image>();
    image->visible = false;
  }
  touched.connect(scope(), [this](platform::TouchEvent& event) { onTouch(event); });
}

void Match3View::show(Match3Board* board) {
  board_ = board;
  armed_.reset();
  shownKinds_.fill(kNoKind);
  locked_.fill(false);
  sync();
}

std::string_view Match3View::pictureOf(int kind) const {
  return isGoalKind(kind) ? std::string_view(goalPicture_) : board_->variant().picture(kind);
}

void Match3View::sync() {
  ++frame_;
  for (auto& image : images_) image->visible = board_ != nullptr;
  if (!board_) return;
  const double base = board_->variant().tileScale;
  for (const Match3Object& tile : board_->tiles()) {
    platform::Image& image = *images_[tile.id];
    if (shownKinds_[tile.id] != tile.type) {
      shownKinds_[tile.id] = tile.type;
      image.texture = atlas_.getTexture(pictureOf(tile.type));
      image.centerPivot();
    }
    const double pulse =
        tile.highlighted && !isGoalKind(tile.type) ? 1 + kPulseGrowth * std::abs(wave(frame_, 2 * kPulseFrames)) : 1;
    image.setScale(base * popScale(tile) * pulse);
    image.rotation = isGoalKind(tile.type) ? kWobbleDegrees * std::numbers::pi / 180 * swing(frame_, kWobbleFrames) : 0;
    image.setPosition(tile.x, tile.y);
  }
}

void Match3View::lockAll(bool locked) { locked_.fill(locked); }

const platform::Image& Match3View::tileAt(BoardCell cell) const { return *images_[board_->tiles()[cell].id]; }

std::optional<BoardCell> Match3View::cellOf(const platform::DisplayObject* target) const {
  for (const Match3Object& tile : board_->tiles()) {
    if (images_[tile.id].get() == target) return tile.cell;
  }
  return std::nullopt;
}

void Match3View::onTouch(platform::TouchEvent& event) {
  if (!board_) return;
  if (const auto began = event.getTouch(platform::TouchPhase::Began)) {
    const auto cell = cellOf(began->target);
    armed_.reset();
    if (!cell || locked_[cell->idx()] || !board_->canTouch(*cell)) return;
    board_->stopHint();
    armed_ = board_->tiles()[*cell].id;
    return;
  }
  if (event.getTouch(platform::TouchPhase::Ended)) {
    armed_.reset();
    return;
  }
  const auto moved = event.getTouch(platform::TouchPhase::Moved);
  if (!moved || !armed_) return;

  const Match3Object& first = board_->tiles().withId(*armed_);
  const platform::Image& image = *images_[first.id];
  const platform::Point at = globalToLocal(moved->position);
  const double halfWidth = image.width() / 2;
  const double halfHeight = image.height() / 2;
  // Only the first test that holds is examined, so a drag past two edges at once goes right or left.
  std::optional<BoardCell> direction;
  if (at.x >= first.x + halfWidth && first.cell.col < kBoardSize - 1) {
    direction = kCellRight;
  } else if (at.x <= first.x - halfWidth && first.cell.col > 0) {
    direction = kCellLeft;
  } else if (at.y >= first.y + halfHeight && first.cell.row < kBoardSize - 1) {
    direction = kCellBelow;
  } else if (at.y <= first.y - halfHeight && first.cell.row > 0) {
    direction = kCellAbove;
  }
  if (!direction) return;
  const BoardCell neighbour = first.cell + *direction;
  // A busy neighbour keeps the drag armed: the same finger may swap once it has come to rest. Only the touched tile
  // has to be free: the tutorial frees the tiles of a move, and the one that moves goes into a locked cell.
  if (!board_->swapTile(first.cell, neighbour)) return;
  armed_.reset();
}

}  // namespace game
