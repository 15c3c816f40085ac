// The running app: it owns the platform's services and drives them, a frame at a time. There is one at a time; a test
// restarts the app by destroying it and making another.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace platform {

class Audio;
class Disk;
class Extensions;
class Fonts;
class Http;
class Tweener;
class UserData;
class Window;

struct RuntimeOptions {
  /// No window and no sound device. Time passes only through `Runtime::step`, and files load without waiting.
  bool headless = false;
  std::string title;
  int width = 1024;
  int height = 600;
  /// Where the modules and data/ are. Empty means beside the executable.
  std::filesystem::path appFolder;
  /// Where saves and downloads go. Empty means the user's data folder.
  std::filesystem::path storageFolder;
  /// Of every random draw. Absent means a different one each run.
  std::optional<std::uint64_t> seed;
  /// The contents of the file given with --config.
  Value config;
  /// What stores and files are written through. Null means the real disk.
  std::shared_ptr<Disk> disk;
};

class Runtime {
 public:
  /// Throws an Error when another copy of the app is using the storage folder, or there is no display.
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  [[nodiscard]] const RuntimeOptions& options() const { return options_; }
  [[nodiscard]] Clock& clock() { return clock_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] UserData& userData();
  [[nodiscard]] Audio& audio() { return *audio_; }
  [[nodiscard]] Http& http() { return *http_; }
  [[nodiscard]] Extensions& extensions() { return *extensions_; }
  [[nodiscard]] Fonts& fonts() { return *fonts_; }
  [[nodiscard]] Tweener& tweener() { return *tweener_; }
  [[nodiscard]] Window& window() { return *window_; }

  /// Runs one frame: timers, tweens, replies, `frameStarted`, `enterFrame`, then what was put off with `afterFrame`.
  void step(Seconds elapsed);

  [[nodiscard]] double frameRate() const { return frameRate_; }
  void setFrameRate(double framesPerSecond);

  /// Runs `action` at the end of this frame, when nothing else is on the stack.
  Handle afterFrame(Scope& owner, std::function<void()> action);

  /// Ends the app after this frame.
  void exit() { exitRequested_ = true; }
  [[nodiscard]] bool exitRequested() const { return exitRequested_; }

  /// Whether the app has the player's attention. A change raises `activated` or `deactivated`.
  [[nodiscard]] bool active() const { return active_; }
  void setActive(bool active);

  /// For the platform's own services, which deliver their results here. It carries the time since the last frame.
  Signal<Seconds> frameStarted;
  Signal<> enterFrame;
  Signal<> activated;
  Signal<> deactivated;
  /// The message of an exception that reached the frame loop.
  Signal<const std::string&> uncaughtError;

 private:
  RuntimeOptions options_;
  Clock clock_;
  Random random_;
  std::unique_ptr<UserData> userData_;
  double frameRate_ = 30;
  bool active_ = true;
  bool exitRequested_ = false;
  std::vector<Handle> afterFrame_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Tweener> tweener_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<Extensions> extensions_;
};

/// The runtime that is running, and its services.
[[nodiscard]] Runtime& runtime();
[[nodiscard]] bool hasRuntime();
[[nodiscard]] Clock& clock();
[[nodiscard]] const Value& config();

}  // namespace platform
