// What buttons of several windows do alike: leaving for a screen, continuing a saved game, going back to the menu,
// playing a lost campaign level again, and the tip that the pause and summary windows show; and the campaign's records
// that they read.
#pragma once

#include <string>

namespace game {

class ExtendTextField;
class Screen;
class TGlobalClass;
struct TPlayer;
class TSaveGame;
class TWindowDisplay;
enum class DesignEvent;
struct ModeProgress;

/// The campaign that the play context plays, the arcade or the story, and its records in the current profile.
struct Campaign {
  TGlobalClass& context;
  TSaveGame& save;
  bool arcade;
  [[nodiscard]] TPlayer& player() const;
  [[nodiscard]] ModeProgress& progress() const;
  /// The level that the play context plays in it.
  [[nodiscard]] int& counter() const;
  /// The score that its level under way began with.
  [[nodiscard]] int& startScore() const;
  [[nodiscard]] bool& forceNewGame() const;
  [[nodiscard]] int levelCount() const;
};

/// The campaign of the play context of `windows`' registry.
[[nodiscard]] Campaign campaign(const TWindowDisplay& windows);
/// Reports an event of a match-3 board to analytics, with the campaign that plays it.
void trackBoard(const TWindowDisplay& windows, DesignEvent event);

/// Fades to the play screen of `windows`' registry, or does nothing in a game without one.
void fadeToPlay(TWindowDisplay& windows);
/// Continues the saved game of the play context, on a screen of `windows`' registry: a campaign's match-3 level on its
/// own screen, anything else in play.
void continueGame(TWindowDisplay& windows);
/// Saves what is under way and leaves for the main menu.
void leaveForMainMenu(TWindowDisplay& windows);
/// TRY AGAIN after a lost campaign level or board: the score goes back to the one that the level began with in this
/// campaign, and the level is played again. A board's retry stores that score at once.
void retryCampaignLevel(TWindowDisplay& windows);
/// "Tips : " and a tip that is not the last one drawn into the same memory.
[[nodiscard]] std::string tipLine(const TWindowDisplay& windows, int& lastFunFact, int& lastTrivia);

/// The story always counts this many levels in its progress.
constexpr int kStoryLevels = 75;
/// The arcade's or story's progress before `level`, as a whole percentage.
[[nodiscard]] int progressPercent(int level, int levelCount);
/// "Level Progress :", a line break and the percentage.
[[nodiscard]] std::string progressLine(const TWindowDisplay& windows, int percent);
/// "Current Score :", a line break and the score with commas.
[[nodiscard]] std::string scoreLine(const TWindowDisplay& windows, int score);
/// Shows one of a summary's centred number lines at (`x`, `y`), `width` wide.
ExtendTextField& placeLine(ExtendTextField& field, const std::string& words, double x, double y, double width);

}  // namespace game
