/*
 * Rewards a finished level with stars and saves them. BonusCheck picks the campaign's level
 * counter; rewardLevel then either asks for a video or gives the level's stars through
 * BonusSuccess, which saves before it emits starsGiven. Asking for a video gives and saves nothing
 * by itself.
 */
#include "game/model/StarReward.h"

#include <fmt/core.h>

#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"

namespace game {
namespace {

constexpr int kFirstLevelWithVideo = 6;
constexpr std::string_view kTripledText =
    "Congratulations! \nYour Stars have been Tripled (3x) for this level!\nKeep playing to earn more and unlock "
    "Minigames under EXTRAS menu!";

/// An interval that isn't positive never comes round.
bool comesRound(int levelsDone, int interval) { return interval > 0 && levelsDone % interval == 0; }

}  // namespace

StarReward::StarReward(TSaveGame& saves, const TGlobalClass& context, RewardAdverts adverts)
    : saves_(saves), context_(context), adverts_(std::move(adverts)) {}

void StarReward::BonusCheck(std::string_view campaign) {
  if (campaign == "Arcade") {
    rewardLevel(context_.currentLevelArcade, "Game Arcade");
  } else if (campaign == "Story") {
    rewardLevel(context_.currentLevelStory, "Game Arcade");
  }
}

void StarReward::rewardLevel(int nextLevel, const std::string& advertLocation) {
  const int levelsDone = nextLevel - 1;
  // With nextLevel 6 and an interval of 5, five levels are done and 5 % 5 is 0, so a video is
  // asked for if one is available. The early return keeps the level's own stars and the other
  // advert from coming too.
  if (nextLevel >= kFirstLevelWithVideo && comesRound(levelsDone, context_.BonusStarInterval) &&
      CheckBonusAvailable()) {
    BonusStart();
    return;
  }
  BonusSuccess(kLevelStars);
  if (comesRound(levelsDone, context_.ShowAdInterval) && adverts_.showAdvert) adverts_.showAdvert(advertLocation);
}

// Without a videoAvailable function this is false, so the level's stars are given instead.
bool StarReward::CheckBonusAvailable() const { return adverts_.videoAvailable && adverts_.videoAvailable(); }

void StarReward::BonusStart() {
  if (adverts_.requestVideo) adverts_.requestVideo();
}

void StarReward::BonusSuccess(int bonusStar) {
  TPlayer& player = saves_.currentPlayer;
  player.starEarned += bonusStar;
  // At a level end this is the level's own save; the stars of a video come later, and are saved when they come.
  saves_.save();
  StarNotice notice{fmt::format("Your Stars: {} (+{})", player.starEarned, bonusStar), std::nullopt};
  // The amount alone tells a video's reward from a level's.
  if (bonusStar == kVideoStars) notice.tripledText = std::string(kTripledText);
  starsGiven.emit(notice);
}

}  // namespace game
