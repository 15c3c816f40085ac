// The match-3 engine, shared by story and arcade: swaps, cascades, moves, the idle hint and the reshuffle. It is
// stepped a frame at a time and knows nothing of drawing, so it can be frozen or saved at any moment.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/match3/Match3Goal.h"
#include "game/match3/Match3Position.h"
#include "game/match3/Match3Tiles.h"
#include "platform/core/Signal.h"

namespace game {

class Match3Board {
 public:
  enum class Phase { Playing, AnnouncingReshuffle, Reshuffling, Won, Lost };

  static constexpr int kSwapFrames = 6;
  static constexpr int kPopFrames = 6;
  static constexpr int kIdleFramesBeforeHint = 300;
  static constexpr int kLongestCombo = 8;

  /// Runs that the position already holds are resolved by the first frame, at no cost.
  Match3Board(const Match3Variant& variant, const Match3Position& position, Match3Goal& goal, platform::Random& random);

  /// One frame at 30 a second.
  void update();
  /// One frame in which the player did nothing. Enough of them bring the hint.
  void countIdleFrame();

  [[nodiscard]] bool canTouch(BoardCell cell) const;
  /// Starts to swap two neighbours. False when either is busy or the board takes no input.
  bool swapTile(BoardCell firstTile, BoardCell lastTile);

  /// Highlights a possible move, of another kind than `avoidedKind` if there is one.
  std::optional<PossibleMove> highlightPossible(int avoidedKind = kNoKind);
  void stopHint();

  [[nodiscard]] const Match3Variant& variant() const { return variant_; }
  [[nodiscard]] const Match3Tiles& tiles() const { return tiles_; }
  [[nodiscard]] int totalMoveLeft() const { return totalMoveLeft_; }
  [[nodiscard]] Phase phase() const { return phase_; }
  [[nodiscard]] bool finished() const { return phase_ == Phase::Won || phase_ == Phase::Lost; }
  /// Nothing moves, and nothing will until the player does.
  [[nodiscard]] bool still() const { return phase_ == Phase::Playing && !moveTile_ && !swap_; }
  /// A swap that has not been paid for yet is left out.
  [[nodiscard]] Match3Position position() const;

  /// Asked whenever the tiles have landed. While it answers true, nothing is collected or matched.
  std::function<bool()> holdsSettle;

  /// Runs were found. It carries the combo, 1 to 8.
  platform::Signal<int> matched;
  platform::Signal<int> bonusMovesWon;
  platform::Signal<> movesChanged;
  platform::Signal<> swapUndone;
  platform::Signal<const Match3Object&> tileRemoved;
  platform::Signal<> tileRespawned;
  /// The cascade of the last move is over, though its bonuses may have kept the game alive.
  platform::Signal<> lastMoveSettled;
  platform::Signal<> cameToRest;
  platform::Signal<Phase> phaseChanged;

 private:
  struct Swap {
    BoardCell firstTile;
    BoardCell lastTile;
    bool swapBack = false;
    int frame = 0;
  };

  void startSwap(Swap swap);
  void moveSwap();
  void judgeSwap(Swap swap);
  void movePops();
  void movePieces();
  void checkStampRow();
  void findAndRemoveOneMatch();
  void addNewPieces(const std::vector<BoardCell>& cells);
  void comeToRest();
  void tweenAllDown();
  void enter(Phase phase);

  const Match3Variant& variant_;
  Match3Goal& goal_;
  platform::Random& random_;
  std::vector<int> availableTypeAr_;
  Match3Tiles tiles_;
  int totalMoveLeft_;

  Phase phase_ = Phase::Playing;
  int phaseFrames_ = 0;
  std::optional<Swap> swap_;
  /// A settle is pending.
  bool moveTile_ = true;
  bool gameover_;
  int combo_ = 0;
  int idleDuration_ = 0;
  bool highlightPossibleTile_ = false;
};

}  // namespace game
