// The stars that follow a campaign level: one at once, or three for watching a video.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace game {

class TGlobalClass;
class TSaveGame;

/// What the result window says about stars just given.
struct StarNotice {
  std::string starText;                    ///< For the star line, which is then shown.
  std::optional<std::string> tripledText;  ///< After a video: replaces the panel's text, which moves up to y 220.
};

/// The shell's part in the reward. Without a shell there is never a video, and adverts go nowhere.
struct RewardAdverts {
  std::function<bool()> videoAvailable;
  /// Its outcome arrives later, as `BonusSuccess`.
  std::function<void()> requestVideo;
  std::function<void(const std::string& location)> showAdvert;
};

class StarReward {
 public:
  StarReward(TSaveGame& saves, const TGlobalClass& context, RewardAdverts adverts);

  /// Rewards the hidden-object level just completed in the campaign "Arcade" or "Story".
  void BonusCheck(std::string_view campaign = "Story");
  /// Rewards any campaign level. `nextLevel` is the counter, already advanced; an advert goes by `advertLocation`.
  void rewardLevel(int nextLevel, const std::string& advertLocation);

  [[nodiscard]] bool CheckBonusAvailable() const;
  /// Asks for the video. Its outcome arrives later, as `BonusSuccess`.
  void BonusStart();
  /// Adds the stars to the current profile, and saves it.
  void BonusSuccess(int bonusStar);

  platform::Signal<const StarNotice&> starsGiven;

  static constexpr int kLevelStars = 1;
  static constexpr int kVideoStars = 3;

 private:
  TSaveGame& saves_;
  const TGlobalClass& context_;
  RewardAdverts adverts_;
};

}  // namespace game
