/*
 * Shows a row of badges for the current player and, on a tap, explains the tapped one in two lines
 * of text below. Start queues the assets and hands over initialize as the completion callback,
 * which builds the sprites and text fields and only then marks the screen ready. Badge touches go
 * to describe, which fills the two text fields; a touch on the background empties them. Kill drops
 * the references that initialize stored, so a later Start builds everything anew.
 */
#include "game/screens/AchievementScreen.h"

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/cSprite.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/display/AssetStore.h"

namespace game {
namespace {

constexpr platform::Color kGold = 0xD8B71E;
// The lines lie on dark wood: won ones in gold, the rest in the pale of unlit parchment.
constexpr platform::Color kUnlockedInk = 0xF2CF5B;
constexpr platform::Color kLockedInk = 0xE8D9B5;
constexpr platform::Point kBack{120, 550};
constexpr double kLinesX = 600;
constexpr double kTitleY = 500;
constexpr double kInfoY = 545;
constexpr double kLineWidth = 720;
/// A locked badge sits a little lower, as if not yet hung.
constexpr double kLockedDrop = 6;

// Indexed by achievement id, so the order must match AchievementId. Each entry is also a texture
// name, with "not_" put in front for the locked picture.
constexpr const char* kBadges[] = {"item_hunter",   "addicted",  "puzzler",  "pro",
                                   "game_complete", "corrander", "grand_cup"};

// Ids 0 to 3 fill the upper row at x 212 to 812, and 4 to 6 the lower at x 312 to 712, so both
// rows centre on x 512. Id 5, for example, lands at (512, 350).
platform::Point badgePlace(int id) {
  if (id < 4) return {212.0 + id * 200, 170};
  return {312.0 + (id - 4) * 200, 350};
}

// An empty name stands for no profile. The touch handlers then return early, which keeps the
// "Create a player" notice on screen.
bool hasProfile(const TPlayer& player) { return !player.name.empty(); }

}  // namespace

void AchievementScreen::Start() {
  Screen::Start();
  onLoadProgress_ = true;
  load({"achievement.ean", "achievement.xml", "achievement_BG.eag"}, [this] { initialize(); });
}

void AchievementScreen::initialize() {
  onLoadProgress_ = false;
  achievementAtlas = assets().getTextureAtlas("achievement");
  auto background = add<cSprite>(assets().getTexture("achievement_BG"));
  background->touched.connect(scope(), [this](platform::TouchEvent& event) {
    if (!event.getTouch(platform::TouchPhase::Began) || !hasProfile(currentPlayer())) return;
    achievement->setText("");
    achievementInfo->setText("");
  });
  const TPlayer& player = currentPlayer();
  allAchivementAr.clear();
  for (int id = 0; id < kAchievementCount; ++id) {
    // Without a profile the unlocked flags are not read and every badge is drawn locked.
    const bool won = hasProfile(player) && player.unlocked[id];
    auto badge = add<cSprite>(achievementAtlas.getTexture(std::string(won ? "" : "not_") + kBadges[id]));
    badge->centerPivot();
    const platform::Point at = badgePlace(id);
    badge->setPosition(at.x, at.y + (won ? 0 : kLockedDrop));
    badge->idx = id;
    badge->useHandCursor = true;
    badge->touched.connect(scope(), [this, id](platform::TouchEvent& event) {
      if (event.getTouch(platform::TouchPhase::Began)) describe(id);
    });
    allAchivementAr.push_back(badge);
  }
  auto back = add<cSprite>(achievementAtlas.getTexture("back_button"));
  back->centerPivot();
  back->setPosition(kBack);
  back->useHandCursor = true;
  back->touched.connect(scope(), [this](platform::TouchEvent& event) {
    if (event.getTouch(platform::TouchPhase::Began)) fadeToScreen(mainMenu());
  });
  auto caption = add<ExtendTextField>(back->width(), back->height(), "BACK", kMainFace, 34, platform::kWhite, true);
  caption->centerPivot();
  caption->setPosition(kBack.x, kBack.y - 2);
  // Lets touches pass through the caption to the button beneath it.
  caption->touchable = false;
  achievement = add<ExtendTextField>(kLineWidth, 44, "", kMainFace, 38, kGold);
  achievement->centerPivot();
  achievement->setPosition(kLinesX, kTitleY);
  achievement->touchable = false;
  achievementInfo = add<ExtendTextField>(kLineWidth, 40, "", kMainFace, 30, platform::kWhite);
  achievementInfo->centerPivot();
  achievementInfo->setPosition(kLinesX, kInfoY);
  achievementInfo->touchable = false;
  if (!hasProfile(currentPlayer())) {
    achievement->setText("NO ACHIEVEMENTS YET");
    achievementInfo->setText("Create a player to view achievements");
  }
  setReady(true);
}

void AchievementScreen::describe(int id) {
  if (!hasProfile(currentPlayer())) return;
  const TPlayer& player = currentPlayer();
  const AchievementRow& row = Achievement::row(AchievementId(id));
  achievement->setText(std::string(row.title));
  const bool won = player.unlocked[id];
  // Set at each tap, so the colours given at creation last only until the first badge is
  // described.
  achievement->style.color = achievementInfo->style.color = won ? kUnlockedInk : kLockedInk;
  if (won) return achievementInfo->setText(std::string(row.info));
  std::string progress(row.infoProgress);
  // Only the first VALUE is replaced, 5 being its length; a text without it is shown unchanged.
  if (const auto at = progress.find("VALUE"); at != std::string::npos) {
    progress.replace(at, 5, addCommas(player.achievementCounter[id]));
  }
  achievementInfo->setText(progress);
}

void AchievementScreen::Kill() {
  setReady(false);
  allAchivementAr.clear();
  achievement.reset();
  achievementInfo.reset();
  achievementAtlas = {};
  Screen::Kill();
}

}  // namespace game
