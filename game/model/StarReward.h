// The stars that follow a campaign level: one at once, or three for watching a video.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace game {

/// What the result window says about stars just given.
struct StarNotice {
  std::string starText;                    ///< For the star line, which is then shown.
  std::optional<std::string> tripledText;  ///< After a video: replaces the panel's text, which moves up to y 220.
};

class StarReward {
 public:
  /// Rewards the hidden-object level just completed in the campaign "Arcade" or "Story".
  void BonusCheck(std::string_view campaign = "Story");
  /// Rewards any campaign level. `nextLevel` is the counter, already advanced; an advert goes by `advertLocation`.
  void rewardLevel(int nextLevel, const std::string& advertLocation);

  [[nodiscard]] bool CheckBonusAvailable() const;
  /// Asks for the video. Its outcome arrives later, as `BonusSuccess`.
  void BonusStart();
  /// Adds the stars to the current profile, to be stored with its next save.
  void BonusSuccess(int bonusStar);

  platform::Signal<const StarNotice&> starsGiven;

  static constexpr int kLevelStars = 1;
  static constexpr int kVideoStars = 3;
};

[[nodiscard]] StarReward& starReward();

}  // namespace game
