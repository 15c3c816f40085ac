// What the story's and the arcade's match-3 screens share: loading, the board and its picture, the side panel with
// the moves bar, the pause button, the score, the dimmer and the three banners, and the frame loop. Each screen adds
// only its goal, its numbers and what happens when a game ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/match3/Match3Board.h"
#include "game/match3/Match3Link.h"
#include "game/match3/Match3View.h"
#include "game/runtime/Screen.h"
#include "platform/display/Fonts.h"

namespace platform {
class Image;
class Quad;
class TextureAtlas;
}  // namespace platform

namespace game {

/// A pale edge round the words on the moves bar, so that they read over its fill and over the dark groove it leaves.
inline constexpr platform::Outline kOnTheBar{0xF6E7C4, 2.5};
/// A dark edge, for pale words on the bar.
inline constexpr platform::Outline kUnderTheBar{0x1A0E06, 2.5};

class ExtendTextField;

class Match3Screen : public Screen, public Match3Link {
 public:
  void Start() override;
  void Update() override;
  void Kill() override;
  void Suspend() override;

  Screen& screen() override { return *this; }
  void resumeGame() override { paused = false; }
  [[nodiscard]] int convertedBonus() const override { return convertedBonus_; }

  /// Null until the screen is built.
  [[nodiscard]] Match3Board* board() const { return board_.get(); }
  [[nodiscard]] Match3View* view() const { return view_.get(); }
  [[nodiscard]] const Match3Variant& variant() const { return variant_; }
  [[nodiscard]] int totalMoveLeft() const { return board_ ? board_->totalMoveLeft() : 0; }
  /// The screen's own dimmer shows: a banner flies, or the board is reshuffled.
  [[nodiscard]] bool dimmed() const;

  /// Games won or skipped in this campaign, counted from 0.
  int match3Level = 0;
  bool paused = false;

 protected:
  Match3Screen(Global& registry, const Match3Variant& variant)
      : Screen(registry, SceneId::MATCH3SCREEN_ID), variant_(variant) {}

  /// The campaign level being played, and the level table that gives its scene.
  [[nodiscard]] virtual int campaignLevel() const = 0;
  [[nodiscard]] virtual std::string levelTable() const = 0;
  /// Takes the level and the score from the profile, when the game continues from the menu.
  virtual void continueCampaign() = 0;
  [[nodiscard]] virtual std::string loadingText() const = 0;
  /// Adds the goal's parts and starts the board with `startBoard`.
  virtual void build() = 0;
  /// The moves were spent or won back.
  virtual void refreshMoves() = 0;
  /// The game is won, or lost, and the board has come to rest.
  virtual void nextLevel() = 0;
  virtual void endGame() = 0;
  /// Once a frame while the board runs.
  virtual void updateGoal() {}
  /// Whether the frame loop stands still, beyond pausing.
  [[nodiscard]] virtual bool frozen() const { return false; }
  /// Whether idle frames count toward the hint.
  [[nodiscard]] virtual bool countsIdle() const { return true; }

  [[nodiscard]] const platform::TextureAtlas& match3Atlas() const;
  [[nodiscard]] const platform::TextureAtlas& gameAtlas() const;

  /// Hands the board to the view and listens to it. `goal` must outlive the board.
  void startBoard(const Match3Position& position, Match3Goal& goal);
  /// What a goal item looks like on this level; the arcade has none.
  [[nodiscard]] virtual std::string goalPicture() const { return {}; }
  /// The parts above the board that both screens have, in their order: moves bar, the moves popup, the pause button
  /// and the score. The moves text is the screen's own.
  void addMovesBar();
  void addPauseAndScore();
  /// The dimmer and the banners, above everything else of the screen.
  void addDimmerAndBanners(const std::string& outOfMoves, const std::string& noPossibleMoves,
                           const std::string& levelComplete, double fontSize);
  /// Finishes the build: the windows, the rules window and the report to the shell.
  void finishBuild();
  void setMovesBar();
  /// "+" and the bonus, rising from the moves bar.
  void tweenMoveText(int moves);
  /// Dims the board and lets an end banner fly in and out, once per game. `then` runs after it has gone.
  void flyEndBanner(bool won, std::function<void()> then);
  void showDimmer(bool shown);

  /// The moves that fill the bar.
  int startingMove_ = 0;
  int convertedBonus_ = 0;
  bool tweenText_ = false;
  std::unique_ptr<Match3Board> board_;
  std::shared_ptr<Match3View> view_;
  std::shared_ptr<platform::Sprite> movesBar_;
  std::shared_ptr<platform::Image> movesFill_;
  std::shared_ptr<platform::Image> movesGlass_;
  std::shared_ptr<ExtendTextField> plusMoveInfo_;
  std::shared_ptr<platform::Image> pauseButton_;

 private:
  /// Builds the screen, or tells the player what could not be read and goes back to the menu.
  void buildOrReport(bool sceneFound);
  void initialize(bool sceneFound);
  void addBackground(bool sceneFound);
  void announceReshuffle();
  void listenToBoard();

  const Match3Variant& variant_;
  int selectedPackMatch3_ = 0;
  std::shared_ptr<platform::Quad> blackScreen_;
  std::shared_ptr<ExtendTextField> outOfMovesText_;
  std::shared_ptr<ExtendTextField> noPossibleMovesText_;
  std::shared_ptr<ExtendTextField> levelCompleteText_;
  platform::Scope boardScope_;
};

}  // namespace game
