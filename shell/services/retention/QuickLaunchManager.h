// The lock-screen quick launch: on the main menu it offers its opt-in and shows a settings button at the stage's
// top-right corner, with the promotion overlay that explains it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace platform {
class Sprite;
}

namespace shell::services {

class QuickLaunchManager {
 public:
  static constexpr const char* kExtensionId = "sdk.quickLaunch";

  /// `checkOverlays` shows the promotion overlays of a location.
  static QuickLaunchManager& create(std::function<void(const std::string&)> checkOverlays);
  static void checkOverlaysWithGameLocation(const std::string& state);
  /// Asks the SDK for its settings, as the settings button and the quick-launch overlay do.
  static void showSettings();

  explicit QuickLaunchManager(std::function<void(const std::string&)> checkOverlays);
  ~QuickLaunchManager();

  /// The run's one, held by the shell context.
  [[nodiscard]] static std::unique_ptr<QuickLaunchManager>& instance();
  bool active = false;
  [[nodiscard]] const std::shared_ptr<platform::Sprite>& settingsButton() const { return button_; }

 private:
  std::function<void(const std::string&)> checkOverlays_;
  std::shared_ptr<platform::Sprite> button_;
  platform::Scope scope_;
};

}  // namespace shell::services
