/*
 * Drives the achievement tracker against a profile in memory and a headless stage, then checks the
 * profile's counters and unlock flags and the toast that slides in. A typical test writes a
 * counter just below a threshold, reports one event and lets stage time run until the toast has
 * come and gone. Counters and flags live in the current player, while the arcade switch lives in
 * the context, so both can be set directly. Later tests follow the grand cup, which comes as
 * another toast leaves or as the menu opens, and what reaches the store without a save.
 */
#include <gtest/gtest.h>

#include "game/model/Achievement.h"
#include "game/model/AchievementToast.h"
#include "game/model/ConstClass.h"
#include "game/model/SaveSlot.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "platform/core/Store.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Viewport.h"
#include "tests/game/model/SaveFixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Id = AchievementId;

struct Achievements : SaveFixture {
  // Members are destroyed in reverse order, so the tracker goes before the layer that carries its
  // toast.
  std::shared_ptr<platform::Viewport> layer = platform::stage().add<platform::Viewport>(1024, 600);
  Achievement achievements{data(), context};

  Achievements() {
    // The profile comes first because unlocks belong to one: with none, even the menu's cup is
    // withheld. Arcade mode is switched on because finds made outside it are not counted.
    data().createProfile("Ann");
    context.arcadeMode = true;
    achievements.raiseToast(*layer, platform::Texture());
  }

  int& counter(Id id) { return player().achievementCounter[id]; }
  bool isUnlocked(Id id) { return player().unlocked[id]; }
  TPlayer& player() { return data().currentPlayer; }

  /// The texts of the toast that is on screen once it has slid in, or nothing when none came.
  std::optional<std::pair<std::string, std::string>> toastShown() {
    // One second is enough for the slide in. An x above 900 on the 1024-wide layer counts as no
    // toast. A call takes one second without a toast and three with one, which matters to any test
    // that adds waits of its own.
    app.wait(1s);
    const AchievementToast& toast = achievements.toast();
    if (toast.achievementNotif->x > 900) return std::nullopt;
    // The texts are copied before the second wait, and looked up on the stage as well, so a toast
    // that holds the right words but doesn't show them fails.
    const std::string title = toast.achievementNotifTitle->text();
    const std::string info = toast.achievementNotifInfo->text();
    EXPECT_NE(app.findText(title), nullptr);
    EXPECT_NE(app.findText(info), nullptr);
    app.wait(2s);  // gone again
    return std::pair{title, info};
  }
};

using Toast = std::optional<std::pair<std::string, std::string>>;

TEST_F(Achievements, ItemHunterShowsEveryFourHundredthFindAndUnlocksAtTwoThousand) {
  // 398 + 1 = 399 stays silent, and the next find makes 400, the first multiple that reports.
  counter(Id::ITEM_HUNTER) = 398;
  achievements.itemFound(FindKind::Single);
  EXPECT_EQ(toastShown(), Toast());
  achievements.itemFound(FindKind::Single);
  EXPECT_EQ(toastShown(), Toast({"ITEM HUNTER", "You've found 400/2,000 Hidden Objects!"}));

  // 2000 is a multiple of 400 too, but the unlock's wording replaces the "n/2,000" progress line.
  // The find after it, 2001, raises no toast.
  counter(Id::ITEM_HUNTER) = 1999;
  achievements.itemFound(FindKind::Single);
  EXPECT_EQ(toastShown(), Toast({"ITEM HUNTER", "You've found 2000 Hidden Objects!"}));
  EXPECT_TRUE(isUnlocked(Id::ITEM_HUNTER));
  achievements.itemFound(FindKind::Single);
  EXPECT_EQ(toastShown(), Toast());
  EXPECT_EQ(counter(Id::ITEM_HUNTER), 2001) << "the counter goes on";
}

TEST_F(Achievements, FindsReportAsOftenAsTheirKindSays) {
  struct Case {
    FindKind kind;
    int before;
    bool shows;
  };
  // Each find adds one before the check. Repeated is silent at 400 and reports at 1000, so its
  // step differs from that of Single. Express is silent at 999 but reports at 1000 and 1235, which
  // fits a step of 5.
  const Case cases[] = {
      {FindKind::Repeated, 399, false}, {FindKind::Repeated, 999, true}, {FindKind::Express, 998, false},
      {FindKind::Express, 999, true},   {FindKind::Express, 1234, true},
  };
  for (const Case& c : cases) {
    counter(Id::ITEM_HUNTER) = c.before;
    achievements.itemFound(c.kind);
    EXPECT_EQ(toastShown().has_value(), c.shows) << c.before;
  }
  // The last case left the counter at 1235, so the same value afterwards shows that this find was
  // ignored.
  context.arcadeMode = false;
  achievements.itemFound(FindKind::Single);
  EXPECT_EQ(counter(Id::ITEM_HUNTER), 1235) << "only the arcade counts";
}

TEST_F(Achievements, AddictedFollowsTheArcadeScoreWhenALevelIsBuilt) {
  context.arcadeMode = false;
  // The counter takes the arcade score as it stands when a level is built, here even with arcade
  // mode off. At 499999 it is one short, and 500000 unlocks.
  player().arcade.score = 499999;
  achievements.levelBuilt();
  EXPECT_EQ(toastShown(), Toast());
  EXPECT_EQ(counter(Id::ADDICTED), 499999);
  player().arcade.score = 500000;
  achievements.levelBuilt();
  EXPECT_EQ(toastShown(), Toast({"ADDICTED", "You've accumulated 500,000 score!"}));
  EXPECT_TRUE(isUnlocked(Id::ADDICTED));
}

TEST_F(Achievements, PuzzlerCountsTheTilesOfOneArcadeMatch3Game) {
  for (int tile = 0; tile < 399; ++tile) achievements.arcadeTileRemoved();
  // Starting a game sets the tile count back to zero: 399 + 399 = 798 removals bring no toast, and
  // the next one is the 400th of the second game.
  achievements.arcadeMatch3Started();
  for (int tile = 0; tile < 399; ++tile) achievements.arcadeTileRemoved();
  EXPECT_EQ(toastShown(), Toast()) << "no progress is shown";
  achievements.arcadeTileRemoved();
  EXPECT_EQ(toastShown(), Toast({"PUZZLER", "You've removed 400 items in a single Match 3 minigame!"}));
}

TEST_F(Achievements, ProCountsArcadeLevelsWithoutAHintUntilItIsUnlocked) {
  counter(Id::PRO) = 4;
  achievements.arcadeLevelCompletedWithoutHint();
  EXPECT_EQ(toastShown(), Toast({"PRO", "You've completed 5/50 Hidden Object levels without a Hint!"}));
  counter(Id::PRO) = 49;
  achievements.arcadeLevelCompletedWithoutHint();
  EXPECT_EQ(toastShown(), Toast({"PRO", "You've completed 50 Hidden Object levels without using Hint!"}));
  // Unlike the item hunter's counter, which runs on to 2001, this one stops at 50.
  achievements.arcadeLevelCompletedWithoutHint();
  EXPECT_EQ(counter(Id::PRO), 50) << "not counted once unlocked";
}

TEST_F(Achievements, EachLogoShowsItsCountAndTheThirtiethUnlocks) {
  counter(Id::CORRANDER) = 2;
  achievements.logoFound();
  EXPECT_EQ(toastShown(), Toast({"CORRANDER", "You've found 3/30 Corrandel logos!"}));
  counter(Id::CORRANDER) = 29;
  achievements.logoFound();
  EXPECT_EQ(toastShown(), Toast({"CORRANDER", "You've found all Corrandel logos!"}));
}

TEST_F(Achievements, TheSixthUnlockBringsTheGrandCupAsItsToastLeaves) {
  // Writing the flags directly raises no toast and checks for no cup, so the unlock below is the
  // sixth and the one that sets the cup in motion.
  for (const Id id : {Id::ITEM_HUNTER, Id::ADDICTED, Id::PUZZLER, Id::PRO, Id::CORRANDER}) player().unlocked[id] = true;
  EXPECT_TRUE(achievements.unlock(Id::GAME_COMPLETED));
  app.wait(1s);
  EXPECT_EQ(achievements.toast().achievementNotifTitle->text(), "GAME COMPLETED!");
  EXPECT_FALSE(isUnlocked(Id::GRAND_CUP));
  // At 1 s the toast is still up and the cup withheld; by 2.1 s it has left and the cup is
  // granted, with a toast of its own.
  app.wait(1s + 100ms);
  EXPECT_TRUE(isUnlocked(Id::GRAND_CUP));
  EXPECT_EQ(toastShown(), Toast({"GRAND CUP", "You've achieved the achievement of all achievements!"}));

  EXPECT_FALSE(achievements.unlock(Id::GAME_COMPLETED)) << "once only";
  // Taking one flag away and earning it again makes six once more. The title still reads "PRO"
  // three seconds later, so a cup already held is not announced again.
  player().unlocked[Id::PRO] = false;
  achievements.unlock(Id::PRO);
  app.wait(3s);
  EXPECT_EQ(achievements.toast().achievementNotifTitle->text(), "PRO") << "no second cup";
}

TEST_F(Achievements, FiveUnlockedAreNotEnoughForTheCup) {
  // Four flags and this unlock make five. The wait of 4 s runs well past the 2.1 s by which a
  // sixth unlock would have brought the cup.
  for (const Id id : {Id::ITEM_HUNTER, Id::ADDICTED, Id::PUZZLER, Id::PRO}) player().unlocked[id] = true;
  achievements.unlock(Id::CORRANDER);
  app.wait(4s);
  EXPECT_FALSE(isUnlocked(Id::GRAND_CUP));
}

TEST_F(Achievements, AProgressToastNeverGrantsTheCup) {
  for (const Id id : {Id::ITEM_HUNTER, Id::ADDICTED, Id::PUZZLER, Id::GAME_COMPLETED, Id::CORRANDER}) {
    player().unlocked[id] = true;
  }
  // 9 + 1 = 10 of 50 leaves PRO locked, so the count stays at five and the toast's departure must
  // bring nothing.
  counter(Id::PRO) = 9;
  achievements.arcadeLevelCompletedWithoutHint();
  app.wait(4s);
  EXPECT_FALSE(isUnlocked(Id::GRAND_CUP));
}

TEST_F(Achievements, TheArcadeCompleteWindowWaitsForTheToastTheFirstTime) {
  platform::Scope screen;
  int windows = 0;
  // The first completion holds the callback back until between 1.9 s and 2.1 s. The second runs it
  // before returning, which is why no wait precedes the last check.
  achievements.arcadeCompleted(screen, [&] { ++windows; });
  app.wait(1900ms);
  EXPECT_EQ(windows, 0);
  app.wait(200ms);
  EXPECT_EQ(windows, 1);
  achievements.arcadeCompleted(screen, [&] { ++windows; });
  EXPECT_EQ(windows, 2);
}

TEST_F(Achievements, TheMenuGrantsTheCupForTheFirstFive) {
  for (const Id id : {Id::ITEM_HUNTER, Id::ADDICTED, Id::PUZZLER, Id::PRO, Id::GAME_COMPLETED}) {
    player().unlocked[id] = true;
  }
  // The menu needs just these five, without the logos, and grants the cup within the call rather
  // than when a toast leaves.
  achievements.menuShown();
  EXPECT_TRUE(isUnlocked(Id::GRAND_CUP));
  EXPECT_EQ(toastShown(), Toast({"GRAND CUP", "You've achieved the achievement of all achievements!"}));

  // Clearing the slot in play leaves no current profile, so the same five flags, set again, earn
  // nothing.
  data().clear(0);
  for (const Id id : {Id::ITEM_HUNTER, Id::ADDICTED, Id::PUZZLER, Id::PRO, Id::GAME_COMPLETED}) {
    player().unlocked[id] = true;
  }
  achievements.menuShown();
  EXPECT_FALSE(isUnlocked(Id::GRAND_CUP)) << "without a profile";
}

TEST_F(Achievements, MendAnUnlockIsStoredAsItComesAndTheCountersGoWithTheProfilesNextSave) {
  achievements.unlock(Id::PUZZLER);
  achievements.logoFound();
  // The unlock has already reached the store here, while the logo's count is still in memory: the
  // store reads 0 until the save makes it 1.
  const platform::Store& store = platform::store(kMainStore);
  EXPECT_TRUE(store.get("unlocked")[0][int(Id::PUZZLER)].asBool());
  EXPECT_EQ(store.get("achievementCounter")[0][int(Id::CORRANDER)].asInt(), 0);
  data().save();
  EXPECT_EQ(store.get("achievementCounter")[0][int(Id::CORRANDER)].asInt(), 1);
}

// The cup comes on the menu, after which nothing saves the profile until the next game.
TEST_F(SaveFixture, MendTheMenusCupOutlivesAnAppClosedOnTheMenu) {
  data().createProfile("Ann");
  for (const Id id : {Id::ITEM_HUNTER, Id::ADDICTED, Id::PUZZLER, Id::PRO, Id::GAME_COMPLETED}) {
    data().currentPlayer.unlocked[id] = true;
  }
  // This save stores the five flags but no cup. Nothing below saves again, so the cup can survive
  // the restart only if menuShown stores it.
  data().save();
  {
    // The tracker and its layer live in a block of their own so that both are gone before the
    // restart.
    const auto layer = platform::stage().add<platform::Viewport>(1024, 600);
    Achievement achievements(data(), context);
    achievements.raiseToast(*layer, platform::Texture());
    achievements.menuShown();
    layer->removeFromParent();
  }
  restart();
  EXPECT_TRUE(data().slots[0].player.unlocked[Id::GRAND_CUP]);
}

}  // namespace
}  // namespace game
