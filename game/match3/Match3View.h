// The one picture of a match-3 board: 64 tiles drawn where the engine says they are, popping, pulsing and wobbling as
// it says, and the finger's drag turned into the engine's swaps. It keeps no state of the game.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/match3/Match3Board.h"
#include "platform/display/Sprite.h"

namespace platform {
class Image;
class TextureAtlas;
}  // namespace platform

namespace game {

class Match3View : public platform::Sprite {
 public:
  /// `goalPicture` is what a goal item looks like; the arcade has none.
  Match3View(const platform::TextureAtlas& atlas, std::string goalPicture = {});

  /// Shows `board` from now on, or nothing. The board must outlive the view or be replaced first.
  void show(Match3Board* board);
  /// Brings the pictures up to date with the engine. Once a frame, after the engine's own.
  void sync();

  /// While locked a tile takes no touch. The story's tutorial locks the board and frees the tiles it hints at.
  void lockAll(bool locked);
  void unlock(BoardCell cell) { locked_[cell.idx()] = false; }

  /// The tile picture in a slot, for the robot and the tutorial's arrow.
  [[nodiscard]] const platform::Image& tileAt(BoardCell cell) const;

 private:
  void onTouch(platform::TouchEvent& event);
  [[nodiscard]] std::optional<BoardCell> cellOf(const platform::DisplayObject* target) const;
  [[nodiscard]] std::string_view pictureOf(int kind) const;

  const platform::TextureAtlas& atlas_;
  std::string goalPicture_;
  Match3Board* board_ = nullptr;
  std::array<std::shared_ptr<platform::Image>, kBoardCells> images_;
  std::array<int, kBoardCells> shownKinds_{};
  std::array<bool, kBoardCells> locked_{};
  /// The tile that the finger came down on, by its id, while the drag may still swap.
  std::optional<int> armed_;
  /// Frames since the view began, which time the endless pulse and wobble.
  int frame_ = 0;
};

}  // namespace game
