// The shell's root view and start-up. It reads the settings, chooses the store context, asks for the device record and
// makes the ad managers at once; a second later it sets up the other services, makes the app controller and starts it.
// What it makes is the shell context's (`shell::context()`), where every part of the shell reaches it; the view owns
// the debug log.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {
class TextField;
class Viewport;
}  // namespace platform

namespace shell {

class QVGameWrapper : public platform::Sprite {
 public:
  /// How long the start-up waits before it sets up the services and the controller.
  static constexpr platform::Seconds kDelayedStartup = std::chrono::milliseconds(1000);

  /// Within a shell context, whose settings must have been read. The start-up begins when the view is put on a
  /// stage.
  QVGameWrapper();
  ~QVGameWrapper() override;

  /// Runs the start-up on the stage the view is on.
  void initialize(platform::Stage& stage);
  void textDebug(std::string_view line);

  std::string initialOrientation;
  bool showGameStartAd = false;
  bool show3rdPartyWithInternal = false;
  bool useExactScale = false;
  bool useRateBox = false;
  bool loadedFromLauncher = false;
  double displayWidth = 0;
  double displayHeight = 0;
  /// The display the game draws on, when it has one of its own, as it is now; null otherwise. Shell views that cover
  /// the game make it untouchable meanwhile.
  [[nodiscard]] platform::Viewport* gpuDisplayReference();
  [[nodiscard]] bool usesGpuDisplay() { return gpuDisplayReference() != nullptr; }

  /// Null until the first line shown on it.
  [[nodiscard]] platform::TextField* tField() { return tField_.get(); }
  /// Null once the delayed start-up has begun.
  [[nodiscard]] platform::TextField* loadingText() { return loading_.get(); }

 private:
  void immediateStartup();
  void delayedStartup();
  void createAdManagers();
  void createAdapters();
  void scaleStage();
  void onDeviceRecordReady();
  void onDeviceRecordOffline();
  /// Tells the game host, or holds the news until the controller exists.
  void tellHost(bool synced);
  void setupTextDebug();
  void hideText();
  /// The platform log: the developers' trace, tagged.
  static void platformLog(std::string_view line);

  platform::Stage* stage_ = nullptr;
  bool panelOn_ = false;
  bool platformLogOn_ = false;
  std::shared_ptr<platform::TextField> tField_;
  std::shared_ptr<platform::TextField> loading_;
  /// The device record's answer that came before the controller: true for synced.
  std::optional<bool> heldRecordAnswer_;
  platform::Scope scope_;
};

}  // namespace shell
