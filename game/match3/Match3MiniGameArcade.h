// The arcade's match-3 screen: three target kinds, each wanted so many times, within a number of moves. Target tiles
// score, long runs and crossings win moves back, and a win turns the moves left into points and earns a star.
#pragma once

#include <array>
#include <optional>

#include "game/match3/ArcadeTargets.h"
#include "game/match3/Match3Screen.h"

namespace game {

class Match3MiniGameArcade final : public Match3Screen {
 public:
  explicit Match3MiniGameArcade(Global& registry);

  [[nodiscard]] bool arcade() const override { return true; }
  void saveGame() override;
  void Kill() override;

  /// Null until the screen is built.
  [[nodiscard]] const ArcadeTargets* targets() const { return targets_ ? &*targets_ : nullptr; }

  static constexpr int kPointsPerMove = 100;

 private:
  struct TargetRow {
    std::shared_ptr<platform::Image> picture;
    std::shared_ptr<ExtendTextField> count;
  };

  [[nodiscard]] int campaignLevel() const override;
  [[nodiscard]] std::string levelTable() const override { return "arcade"; }
  void continueCampaign() override;
  [[nodiscard]] std::string loadingText() const override;
  void build() override;
  void refreshMoves() override;
  void nextLevel() override;
  void endGame() override;

  [[nodiscard]] bool restore();
  void deal();
  void startTargets(const ArcadeTargets::List& targets, const Match3Position& position);
  void addTargetRows();
  void showTargets(bool markUnfulfilled);
  void addScore(const Match3Object& tile, int points);
  void completeCampaign();

  ArcadeMatch3Level level_{};
  std::optional<ArcadeTargets> targets_;
  std::array<TargetRow, ArcadeTargets::kCount> rows_;
  std::array<std::shared_ptr<ExtendTextField>, kBoardCells> tileScoreTextAr_;
  std::shared_ptr<ExtendTextField> moveLeftText_;
};

}  // namespace game
