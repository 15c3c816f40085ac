// The shell started on a headless stage, from a descriptor made of the settings a test gives, in an app folder of its
// own whose game module is the test game. Every log line of the run is kept.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/native/ModuleInterface.h"
#include "shell/AppController.h"
#include "shell/GameWrapper.h"
#include "shell/QVGameWrapper.h"
#include "shell/ShellContext.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"

namespace support {

struct ShellOptions {
  /// The descriptor's settings. Unless given, "spl" is "false" and "dbg" "logcat", so that the debug log is kept.
  std::map<std::string, std::string> settings;
  /// How the test game behaves (tests/shell/module/TestGame.cpp).
  platform::Value testGame = platform::Value::Map{};
  /// Beside "testGame" in the configuration.
  platform::Value config = platform::Value::Map{};
  /// The size the app is authored for, which the window has at first.
  int width = 1024;
  int height = 600;
  /// Absent: the shipped one.
  std::optional<std::string> directLinks;
  /// With the app's device, data and engagement services, as the app has them.
  bool withServices = false;
  /// With the promotion overlays, house adverts, more-games page and link handlers.
  bool withOverlays = false;
  bool withSplash = true;
  bool withGame = true;
  /// Where the saves go; a folder of the app's own when empty.
  std::filesystem::path storageFolder;
  /// Of every random draw of the run; 1 unless given.
  std::optional<std::uint64_t> seed;
  /// A game built into the test, hosted in place of a module file, so that a robot can see its objects.
  const platform::ModuleEntry* builtInGame = nullptr;
  /// The module that lies beside the app as its game.
  std::filesystem::path gameModule = SHELL_TEST_GAME;
};

class ShellApp {
 public:
  explicit ShellApp(ShellOptions options = {});
  ShellApp(const ShellApp&) = delete;
  ShellApp& operator=(const ShellApp&) = delete;
  ~ShellApp();

  /// Puts the root view on the stage, which runs the immediate start-up.
  void start();
  /// Then waits out the delayed start-up, and the splash when there is one.
  void startAndLoad();

  [[nodiscard]] HeadlessStage& stage() { return *stage_; }
  [[nodiscard]] shell::QVGameWrapper& root() { return *root_; }
  [[nodiscard]] shell::AppController& controller() { return *context_->appController; }
  /// What the run shares.
  [[nodiscard]] shell::ShellContext& context() { return *context_; }
  [[nodiscard]] shell::GameWrapper& host() { return *controller().gameWrapper; }
  /// The test game's probe; fails the test when no game is loaded.
  [[nodiscard]] platform::ModuleClass& probe();
  [[nodiscard]] bool gameLoaded();
  /// The container notices the game has heard since it declared itself ready, and the commands it sent.
  [[nodiscard]] std::vector<std::string> heard();
  [[nodiscard]] std::vector<std::string> sent();

  /// Every line of the platform log, the trace included, and of the test console.
  [[nodiscard]] std::vector<std::string> lines() const;
  [[nodiscard]] bool logged(std::string_view line) const;
  /// The position of the first line that is exactly `line`, or -1.
  [[nodiscard]] int lineIndex(std::string_view line) const;

  [[nodiscard]] const std::filesystem::path& appFolder() const { return appFolder_.path(); }

 private:
  TemporaryFolder appFolder_;
  bool builtInGame_ = false;
  std::optional<HeadlessStage> stage_;
  /// Made on the stage's runtime, and gone before it.
  std::optional<shell::ShellContext> context_;
  std::shared_ptr<shell::QVGameWrapper> root_;
  std::vector<std::string> lines_;
  platform::Scope scope_;
};

/// The descriptor with these settings as its description texts.
[[nodiscard]] std::string descriptorWith(const std::map<std::string, std::string>& settings);

}  // namespace support
