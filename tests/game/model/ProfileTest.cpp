/*
 * Checks how profiles are created, loaded, switched, restarted and deleted across the five save
 * slots. Tests fill slots in memory, load one into the current player, change it, and then restart
 * to see what the stores kept. Slots are numbered from 0, but lastPlayer from 1, with 0 for no
 * profile. A load copies plain fields and shares lists with the slot, so an unsaved score is lost
 * on a switch while a list entry is not.
 */
#include <gtest/gtest.h>

#include "game/model/ConstClass.h"
#include "game/model/SaveSlot.h"
#include "game/model/TPlayer.h"
#include "platform/core/Store.h"
#include "tests/game/model/SaveFixture.h"

namespace game {
namespace {

struct Profiles : SaveFixture {
  /// A profile in `slot` as the stores would hold it.
  TPlayer& profileIn(int slot, const std::string& name) {
    // This fills the slot in memory and writes nothing to a store. The reference returned points
    // into the slot, so later changes to it are seen by the next load.
    SaveSlot& saved = data().slots.at(slot);
    saved.usedSlot = true;
    saved.player.name = name;
    return saved.player;
  }
  static int storedStars(int slot) { return platform::store(kSecondStore).get("starEarned")[slot].asInt(); }
};

TEST_F(Profiles, StarsAreBackFilledOncePerCampaignLevelForAProfileWithNone) {
  struct Case {
    int storyLevel, arcadeLevel, stars;
    bool boughtAMode;
    int starsAfterLoad;
  };
  // A campaign at level n pays n - 1 stars, and level 0 pays none rather than -1: levels 12 and 31
  // give 11 + 30 = 41. A profile that has stars, or has bought a mode, is left as it is.
  const Case cases[] = {
      {12, 31, 0, false, 41},
      {0, 1, 0, false, 0},
      {1, 0, 0, false, 0},
      {12, 31, 5, false, 5},
      // It spent its stars on a mode, down to none: it is not paid again.
      {12, 31, 0, true, 0},
  };
  for (const Case& c : cases) {
    TPlayer& saved = profileIn(1, "Ann");
    saved.story.currentLevel = c.storyLevel;
    saved.arcade.currentLevel = c.arcadeLevel;
    saved.starEarned = c.stars;
    saved.nightUnlock = c.boughtAMode;

    // The load itself writes the stars back, as the store is read with no save in between.
    data().loadPlayer(1);
    EXPECT_EQ(data().currentPlayer.starEarned, c.starsAfterLoad);
    EXPECT_EQ(storedStars(1), c.starsAfterLoad);
    data().loadPlayer(1);
    EXPECT_EQ(data().currentPlayer.starEarned, c.starsAfterLoad) << "a second load adds nothing";
  }
}

TEST_F(Profiles, MendSpendingEveryStarOnAModeIsNotUndoneByTheNextLoad) {
  TPlayer& saved = profileIn(0, "Ann");
  // 59 + 41 = 100 stars, exactly what is spent below, so the profile ends with none and a bought
  // mode.
  saved.story.currentLevel = 60;
  saved.arcade.currentLevel = 42;
  data().loadPlayer(0);
  ASSERT_EQ(data().currentPlayer.starEarned, 100);

  data().currentPlayer.mysteryUnlock = true;
  data().currentPlayer.starEarned -= 100;
  data().save();
  restart();
  // lastPlayer counts from 1, hence the - 1 to get a slot.
  data().loadPlayer(data().lastPlayer - 1);
  EXPECT_EQ(data().currentPlayer.starEarned, 0);
}

TEST_F(Profiles, ANewProfileTakesTheFirstFreeSlotWithTheBasicModesOpen) {
  profileIn(0, "Ann");
  profileIn(2, "Cy");
  // Slots 0 and 2 are taken, so Bo gets slot 1 and lastPlayer becomes 2. The restart right after
  // shows that creating a profile stores it.
  ASSERT_TRUE(data().createProfile("Bo"));
  restart();

  EXPECT_EQ(data().lastPlayer, 2);
  EXPECT_TRUE(data().slots[1].usedSlot);
  data().loadPlayer(1);
  const TPlayer& player = data().currentPlayer;
  EXPECT_EQ(player.name, "Bo");
  EXPECT_TRUE(player.classicUnlock && player.memoryUnlock && player.survivalUnlock && player.memoryFlashUnlock);
  EXPECT_FALSE(player.nightUnlock);

  for (const char* name : {"Di", "Ed"}) ASSERT_TRUE(data().createProfile(name));
  EXPECT_FALSE(data().createProfile("Flo")) << "five slots are all taken";
}

TEST_F(Profiles, DeletingAnotherProfileLeavesTheCurrentOnePlaying) {
  profileIn(3, "Dee");
  // Ann gets slot 0. Her 700 points are still unsaved when slot 3 is cleared, so the clear must
  // not reload or reset the current player.
  data().createProfile("Ann");
  data().currentPlayer.arcade.score = 700;

  data().clear(3);
  EXPECT_EQ(data().lastPlayer, 1);
  EXPECT_EQ(data().currentPlayer.arcade.score, 700);
  data().save();
  restart();
  EXPECT_EQ(data().slots[0].player.arcade.score, 700);
  EXPECT_FALSE(data().slots[3].usedSlot);
}

TEST_F(Profiles, DeletingTheCurrentProfileLeavesNoneAndNothingToSave) {
  profileIn(0, "Ann");
  data().createProfile("Bo");
  data().clear(1);
  EXPECT_FALSE(data().hasProfile());
  EXPECT_EQ(data().currentPlayer.name, "");

  // With no profile there is no slot to save to, so these 5 points must not end up in Ann's
  // record.
  data().currentPlayer.arcade.score = 5;
  data().save();
  restart();
  EXPECT_EQ(data().lastPlayer, 0);
  EXPECT_EQ(data().slots[0].player.name, "Ann") << "the empty record went nowhere";
  EXPECT_EQ(data().slots[0].player.arcade.score, 0);
}

TEST_F(Profiles, ANewCampaignKeepsOnlyTheSlotAndTheName) {
  TPlayer& saved = profileIn(2, "Cy");
  saved.starEarned = 250;
  saved.halfBakedUnlock = true;
  saved.unlocked[AchievementId::PRO] = true;
  saved.story.currentLevel = 30;
  data().loadPlayer(2);

  // The restart follows at once, so restartProfile has to store the emptied slot itself.
  data().restartProfile();
  restart();
  EXPECT_EQ(data().lastPlayer, 3);
  data().loadPlayer(2);
  SaveSlot fresh;
  fresh.usedSlot = true;
  fresh.player.name = "Cy";
  SaveSlot now = data().slots[2];
  EXPECT_EQ(differences(fresh, now), "");
}

TEST_F(Profiles, ListsAreSharedWithTheSlotAndOtherFieldsWaitForASave) {
  profileIn(0, "Ann");
  profileIn(1, "Bo");
  data().loadPlayer(0);
  data().currentPlayer.unlocked[AchievementId::PRO] = true;
  data().currentPlayer.classic.itemFoundAr->push_back(9);
  // The score is a plain field of the current player's copy, so the switch to Bo drops the 300,
  // while the flag and the found item are already in Ann's slot.
  data().currentPlayer.classic.score = 300;

  data().loadPlayer(1);  // the switch doesn't save Ann
  data().clear(4);       // but any full write takes her lists along
  restart();
  const TPlayer& ann = data().slots[0].player;
  EXPECT_TRUE(ann.unlocked[AchievementId::PRO]);
  EXPECT_EQ(*ann.classic.itemFoundAr, std::vector<int>{9});
  EXPECT_EQ(ann.classic.score, 0);
}

TEST_F(Profiles, EachFreeModeKeepsItsFindModeThroughASwitch) {
  profileIn(0, "Ann");
  profileIn(1, "Bo");
  data().loadPlayer(0);
  data().currentPlayer.magicLens.HOMode = FindMode::SILHOUETTE_MODE;
  data().currentPlayer.night.HOMode = FindMode::NIGHT_MODE;
  data().save();
  data().loadPlayer(1);
  data().loadPlayer(0);
  EXPECT_EQ(data().currentPlayer.magicLens.HOMode, FindMode::SILHOUETTE_MODE);
  EXPECT_EQ(data().currentPlayer.night.HOMode, FindMode::NIGHT_MODE);
}

TEST_F(Profiles, ClearAllForgetsWhoPlayedButNotWhatTheyScored) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    TPlayer& saved = profileIn(slot, "P");
    saved.story.started = saved.negativeUnlock = saved.memoryUnlock = true;
    saved.story.score = 10;
  }
  data().loadPlayer(2);
  data().clearAll();
  EXPECT_EQ(data().lastPlayer, 0);
  for (SaveSlot& slot : data().slots) {
    EXPECT_FALSE(slot.usedSlot || slot.player.story.started || slot.player.negativeUnlock);
    EXPECT_EQ(slot.player.name, "");
    EXPECT_TRUE(slot.player.memoryUnlock);
    EXPECT_EQ(slot.player.story.score, 10);
  }
  // The name got into the store with the load, as profileIn fills memory alone. It is still there,
  // so clearAll leaves the stores untouched until something saves.
  EXPECT_EQ(platform::store(kMainStore).get("playerName")[2].asText(), "P") << "nothing is written";
}

TEST_F(Profiles, ASlotOutsideTheFiveIsRefused) {
  // -1 and 5 lie just outside the valid 0 to 4. Both calls must throw before they change who is
  // playing.
  for (const int slot : {-1, 5}) {
    EXPECT_THROW(data().loadPlayer(slot), std::out_of_range);
    EXPECT_THROW(data().clear(slot), std::out_of_range);
  }
  EXPECT_EQ(data().lastPlayer, 0);
}

}  // namespace
}  // namespace game
