// The rewarded-video manager's three movies over the game: the opt-in, and the success and failure that follow a
// video. Each is loaded the first time it is asked for and then reused, so a run that offers no video never decodes
// their pictures; showing lays it on top of the stage, closing takes it off. Their buttons and
// text fields are found by name: `achievementText`, `rewardText` and `finalRewardText` show the offer's three texts;
// `btn_claimReward`, `btn_cancel`, `btn_closeConfirmation` and `btn_closeFailure` run the manager's commands.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace platform {
class DisplayObject;
class Movie;
class Sprite;
class TextField;
}  // namespace platform

namespace shell::adservices {

class RewardMovies {
 public:
  enum class Which : int { OptIn = 0, Success = 1, Failure = 2 };
  /// The three texts of an offer, by the role of their field.
  struct Texts {
    std::string title = "initial";
    std::string offer = "initial";
    std::string confirmation = "initial";
  };
  /// By command label: "userOptIn", "userCancel", "closeConfirmation", "closeFailure".
  using Commands = std::map<std::string, std::function<void()>, std::less<>>;

  /// Loads nothing yet. A movie that can't be loaded when it is first asked for stays absent for the run.
  RewardMovies(Commands commands, const Texts& texts);

  void setTexts(const Texts& texts);

  /// Whether it can be shown: loads it if it has not been tried yet.
  [[nodiscard]] bool loaded(Which which) { return movie(which) != nullptr; }
  [[nodiscard]] bool onStage(Which which) const;
  /// Sizes it and lays it on top of the stage; the opt-in starts again from its first frame. False when it is absent.
  bool show(Which which);
  void remove(Which which);

  /// The module file of each movie in this orientation.
  [[nodiscard]] static std::string fileName(Which which);
  /// Loads it if it has not been tried yet; null when it can't be had.
  [[nodiscard]] platform::Movie* movie(Which which);

 private:
  [[nodiscard]] platform::Movie* loadedMovie(Which which) const { return movies_[static_cast<int>(which)].get(); }
  void load(Which which);
  void bind(platform::Sprite& container);
  void bindChild(platform::DisplayObject& child);
  void size(platform::Movie& movie) const;

  Commands commands_;
  Texts texts_;
  std::shared_ptr<platform::Movie> movies_[3];
  bool tried_[3] = {};
  std::shared_ptr<platform::TextField> titleTextField_;
  std::shared_ptr<platform::TextField> rewardTextField_;
  std::shared_ptr<platform::TextField> finalRewardText_;
};

}  // namespace shell::adservices
