/*
 * Checks how many stars a finished level or a watched video gives, and which video or advert is
 * asked for on the way. The fixture stands in for the advert service with three callbacks that
 * record into its own fields, and collects the notices that the reward sends out. BonusCheck()
 * decides from a campaign's level counter, while BonusSuccess() pays the stars out.
 */
#include <gtest/gtest.h>

#include "game/model/SaveSlot.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "tests/game/model/SaveFixture.h"

namespace game {
namespace {

struct Stars : SaveFixture {
  bool videoAvailable = false;
  int videosRequested = 0;
  std::vector<std::string> adverts;
  std::vector<StarNotice> notices;
  platform::Scope scope;
  // The callbacks read the fields through `this` when called, so a test may switch videoAvailable
  // between two checks. data() is ready here because the base constructor has already run start().
  StarReward reward{data(), context,
                    RewardAdverts{[this] { return videoAvailable; }, [this] { ++videosRequested; },
                                  [this](const std::string& location) { adverts.push_back(location); }}};

  Stars() {
    data().createProfile("Ann");
    reward.starsGiven.connect(scope, [this](const StarNotice& notice) { notices.push_back(notice); });
  }
  int stars() { return data().currentPlayer.starEarned; }
};

TEST_F(Stars, ALevelGivesOneStarOrOffersAVideoOnEverySecondLevelFromTheSixth) {
  struct Case {
    int counter;  ///< Already advanced past the level just completed.
    bool videoAvailable;
    bool videoRequested;
    int starsGiven;
    bool advert;
  };
  // Counter 7 means level 6 was just finished: a video if there is one, otherwise a star and an
  // advert. Counter 6 means level 5, an odd one, which gives the star alone.
  const Case cases[] = {
      {7, true, true, 0, false},  {6, true, false, 1, false}, {5, true, false, 1, true},
      {7, false, false, 1, true}, {3, true, false, 1, true},  {2, false, false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    videoAvailable = c.videoAvailable;
    videosRequested = 0;
    adverts.clear();
    // The stars add up over the cases, so each case is judged by its difference.
    const int before = stars();
    context.currentLevelArcade = c.counter;
    reward.BonusCheck("Arcade");
    EXPECT_EQ(videosRequested, c.videoRequested ? 1 : 0);
    EXPECT_EQ(stars() - before, c.starsGiven);
    EXPECT_EQ(adverts, c.advert ? std::vector<std::string>{"Game Arcade"} : std::vector<std::string>{});
  }
}

TEST_F(Stars, EachCampaignCountsByItsOwnCounter) {
  context.currentLevelArcade = 7;
  context.currentLevelStory = 5;
  reward.BonusCheck("Story");
  EXPECT_EQ(adverts, std::vector<std::string>{"Game Arcade"}) << "the story's adverts go by the arcade's name";
  reward.BonusCheck("Match3");
  EXPECT_EQ(stars(), 1) << "another name gives nothing";
  reward.rewardLevel(9, "M3 Story");
  EXPECT_EQ(adverts.back(), "M3 Story");
}

TEST_F(Stars, AWatchedVideoTriplesTheStarsAndSaysSo) {
  data().currentPlayer.starEarned = 9;
  reward.BonusSuccess(StarReward::kVideoStars);
  // Asserted, since the lines below index into the notices.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(stars(), 12);
  EXPECT_EQ(notices[0].starText, "Your Stars: 12 (+3)");
  EXPECT_EQ(notices[0].tripledText,
            "Congratulations! \nYour Stars have been Tripled (3x) for this level!\nKeep playing to earn more and "
            "unlock Minigames under EXTRAS menu!");

  reward.BonusSuccess(StarReward::kLevelStars);
  EXPECT_EQ(notices[1].starText, "Your Stars: 13 (+1)");
  EXPECT_FALSE(notices[1].tripledText);
}

// The stars of a video come while the summary is up, long after its save: a crash before the next save lost them.
TEST_F(Stars, MendTheStarsOfAVideoAreSavedAsTheyCome) {
  data().currentPlayer.starEarned = 9;
  reward.BonusSuccess(StarReward::kVideoStars);
  restart();
  // Read from the slot because a restart loads the slots anew; Ann, the first profile made, lies
  // in slot 0.
  EXPECT_EQ(data().slots[0].player.starEarned, 12);
}

}  // namespace
}  // namespace game
