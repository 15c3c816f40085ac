/*
 * Keeps a tile's slot and its place on the stage apart: slots change at once, and fall brings the
 * pictures after them frame by frame. affectAbove carries a popped tile to the top slot, and
 * respawn gives it a new kind and a start above the board. A tile keeps its id through all of
 * this.
 */
#include "game/match3/Match3Tiles.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double kGravity = 0.2;
/// A frame applies speed and gravity twice.
constexpr double kStepsPerFrame = 2;

// A refill height of 1 starts at y -79 with speed 1.5, and a height of 3 at y -217 with speed 4.5.
constexpr double kRespawnBase = -10;
constexpr double kRespawnSpacing = 69;
constexpr double kRespawnSpeed = 1.5;

}  // namespace

Match3Tiles::Match3Tiles(const Match3Variant& variant, const Match3Grid& kinds) : variant_(variant) {
  for (int idx = 0; idx < kBoardCells; ++idx) {
    Match3Object& tile = tileAr_[idx];
    tile.id = idx;
    tile.type = kinds[idx];
    tile.cell = BoardCell::ofIdx(idx);
    tile.x = variant.cellX(tile.cell.col);
    tile.y = variant.cellY(tile.cell.row);
  }
}

// The id must be one of those given out by the constructor, 0 to 63, as the result of the search
// is used directly.
const Match3Object& Match3Tiles::withId(int id) const { return *std::ranges::find(tileAr_, id, &Match3Object::id); }

Match3Grid Match3Tiles::kinds() const {
  Match3Grid grid;
  std::ranges::transform(tileAr_, grid.begin(), [](auto& tile) { return tile.removed ? tile.refill.type : tile.type; });
  return grid;
}

Match3Grid Match3Tiles::restingKinds() const {
  Match3Grid grid;
  std::ranges::transform(tileAr_, grid.begin(), [](auto& tile) { return tile.atRest() ? tile.type : kNoKind; });
  return grid;
}

bool Match3Tiles::atRest() const { return std::ranges::all_of(tileAr_, &Match3Object::atRest); }

void Match3Tiles::exchange(BoardCell first, BoardCell last) {
  // Whole objects change places, x and y included, so each cell has to be set again to match its
  // slot. A reference to either slot now means the other tile.
  std::swap((*this)[first], (*this)[last]);
  (*this)[first].cell = first;
  (*this)[last].cell = last;
}

void Match3Tiles::affectAbove(BoardCell cell) {
  // A tile in row 3 takes three exchanges to reach the top; one in row 0 is there already.
  for (; cell.row > 0; cell = cell + kCellAbove) {
    exchange(cell, cell + kCellAbove);
    (*this)[cell].isDropping = true;
  }
}

void Match3Tiles::respawn(Match3Object& tile, int kind) {
  // Starting from a fresh object drops the old tile's state. The id, cell and refill height are
  // read before the old tile is overwritten.
  Match3Object fresh;
  fresh.id = tile.id;
  fresh.type = kind;
  fresh.cell = tile.cell;
  fresh.x = variant_.cellX(tile.cell.col);
  fresh.y = kRespawnBase - kRespawnSpacing * tile.refill.height;
  fresh.vy = kRespawnSpeed * tile.refill.height;
  fresh.isDropping = true;
  tile = fresh;
}

bool Match3Tiles::fall() {
  bool moved = false;
  for (Match3Object& tile : tileAr_) {
    if (tile.removed || tile.isSwapping) continue;
    const double cellY = variant_.cellY(tile.cell.row);
    if (tile.y >= cellY) {
      tile.vy = 0;
      tile.isDropping = false;
      continue;
    }
    moved = true;
    // Looks a frame ahead at the present speed: a tile that would reach its cell is set exactly on
    // it, and loses its speed in the next frame. From rest, the first frame brings the speed to
    // 0.4 and moves the tile by 0.8.
    tile.isDropping = tile.y + kStepsPerFrame * tile.vy < cellY;
    if (tile.isDropping) {
      tile.vy += kStepsPerFrame * kGravity;
      tile.y += kStepsPerFrame * tile.vy;
    } else {
      tile.y = cellY;
    }
  }
  return moved;
}

}  // namespace game
