// The story's match-3 screen: removed tiles fill a bar, a full bar drops the chapter's goal item in, and the goal is
// won by bringing it down to the bottom row before the energy runs out. The first games carry a tutorial, and six
// levels end with a page of the journal.
#pragma once

#include <array>
#include <optional>

#include "game/match3/Match3Screen.h"
#include "game/match3/StoryGoal.h"

namespace game {

class JournalPage;

/// What the story's goal item is on a level: its label, its picture and the notice when it is found.
struct StoryGoalItem {
  const char* label;
  const char* picture;
  const char* notice;

  [[nodiscard]] static StoryGoalItem of(int storyLevel);
};

class Match3MiniGame final : public Match3Screen {
 public:
  explicit Match3MiniGame(Global& registry);

  [[nodiscard]] bool arcade() const override { return false; }
  void saveGame() override;
  void Suspend() override;
  void Kill() override;

  /// The journal box breaks open into the page of this level; a tap on the page opens the summary.
  void tweenBox();
  /// The tutorial's OK.
  void tutorialOk();

  [[nodiscard]] const StoryGoal* goal() const { return goal_ ? &*goal_ : nullptr; }
  [[nodiscard]] bool showingDiary() const { return showingDiary_; }
  [[nodiscard]] static int lastPlayBoxOf(int storyLevel);

  /// Set by the skip flow; the summary then neither advances the level nor gives stars.
  bool skipMatch3 = false;
  /// The story levels that end with the journal box.
  static constexpr std::array<int, 6> levelAr{10, 25, 40, 55, 70, 75};
  int lastPlayBox = 0;
  /// The tutorial's step: 9 once it is over.
  int match3TutorProgress = 0;

  static constexpr int kTutorialDone = 9;

 private:
  [[nodiscard]] int campaignLevel() const override;
  [[nodiscard]] std::string levelTable() const override { return "story"; }
  void continueCampaign() override;
  [[nodiscard]] std::string loadingText() const override;
  [[nodiscard]] std::string goalPicture() const override;
  void build() override;
  void refreshMoves() override;
  void nextLevel() override;
  void endGame() override;
  void updateGoal() override;
  [[nodiscard]] bool frozen() const override { return showingDiary_; }
  [[nodiscard]] bool countsIdle() const override;

  /// The saved board, when the profile holds a sound one of this level.
  [[nodiscard]] bool restore();
  void deal();
  void addGoalParts();
  void slideGoalLabelOff();
  void tweenNotifText(double x, double y);
  [[nodiscard]] int goalLevelScore() const;

  void showTutor();
  void showDialogue(int idx);
  [[nodiscard]] bool holdForTutorial();

  StoryMatch3Level level_{};
  std::optional<StoryGoal> goal_;
  bool showingDiary_ = false;
  bool holdingSettle_ = false;
  double shownBar_ = 0;

  std::shared_ptr<ExtendTextField> customerRequest_;
  std::shared_ptr<platform::Image> goalIcon_;
  std::shared_ptr<platform::Sprite> progressBar_;
  std::shared_ptr<platform::Image> progressFill_;
  std::shared_ptr<platform::Image> progressGlass_;
  std::shared_ptr<ExtendTextField> energyLabel_;
  std::shared_ptr<ExtendTextField> moveLeftInfo_;
  std::shared_ptr<ExtendTextField> notifText_;
  std::shared_ptr<platform::Image> journalBox_;
  std::shared_ptr<JournalPage> journalPage_;
};

}  // namespace game
