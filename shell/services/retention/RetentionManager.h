// The newsletter sign-up: a button on the main menu and an opt-in movie that can take the place of an advert, both of
// which open the device's mail composer with the sign-up message.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace platform {
class Movie;
class Sprite;
class Stage;
}  // namespace platform

namespace shell::services {

class RetentionManager {
 public:
  /// The top of the menu button, in points of the authored stage, unless "yLocation" says otherwise.
  static constexpr double kButtonTop = 50;

  [[nodiscard]] static RetentionManager& getInstance();
  static void receiveGameState(const std::string& state);
  /// Whether the opt-in went on screen, so that the caller drops its advert.
  [[nodiscard]] static bool showEmailSignUpAd();

  /// The opt-in movies, by the stage's orientation.
  static constexpr const char* kLandscapeOptIn = "data/newsletterSignUp-l.dat";
  static constexpr const char* kPortraitOptIn = "data/newsletterSignUp-p.dat";

  explicit RetentionManager(platform::Stage& stage);
  ~RetentionManager();

  void sendEmail(const std::string& fromSource);
  [[nodiscard]] std::string mailLink(const std::string& fromSource) const;

  bool useEmail = false;
  std::string signUpSource = "game";
  std::string listAddress;
  [[nodiscard]] const std::shared_ptr<platform::Sprite>& menuButton() const { return button_; }
  [[nodiscard]] const std::shared_ptr<platform::Movie>& optIn() const { return optIn_; }

 private:
  void loadOptIn();
  void bindButtons(platform::Sprite& container);
  void showOptIn();
  void closeOptIn();
  /// The factors that forced unscaling of the stage gives, otherwise 1 and 1.
  [[nodiscard]] std::pair<double, double> scales() const;

  /// The run's one, held by the shell context.
  [[nodiscard]] static std::unique_ptr<RetentionManager>& INSTANCE();
  platform::Stage& stage_;
  std::shared_ptr<platform::Sprite> button_;
  std::shared_ptr<platform::Movie> optIn_;
  platform::Scope scope_;
};

}  // namespace shell::services
