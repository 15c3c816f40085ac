// Usage statistics, sent as design events to the analytics extension. Where that is absent they are dropped.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class ExtensionContext;
}

namespace game {

struct Settings;

enum class DesignEvent {
  EVENT_SESSION_BEGIN = 0,
  EVENT_CHECK_CREDITS = 1,
  EVENT_PRESS_HINT = 2,
  EVENT_NEXT_LEVEL = 3,
  EVENT_SUBMIT_SCORE = 4,
  EVENT_FINISH_CLASSIC = 5,
  EVENT_FINISH_MEMORY = 6,
  EVENT_FINISH_FLASH = 7,
  EVENT_FINISH_SURVIVAL = 8,
  EVENT_START_MATCH3 = 9,
  EVENT_SKIP_MATCH3 = 10,
  EVENT_COMPLETE_MATCH3 = 11,
  EVENT_LOSE_MATCH3 = 12,
};

/// The name the service knows an event by, such as "Game:PressHint".
[[nodiscard]] std::string_view designEventName(DesignEvent event);

class GALib {
 public:
  /// The id of the extension, and the store that keeps this device's user id.
  static constexpr const char* kExtension = "gameAnalytics";
  static constexpr const char* kUserStore = "YBRN5_analytics";

  /// The keys and the build's name come from the settings.
  explicit GALib(const Settings& settings);

  /// Starts the client under this device's user id and reports the session. Later calls do nothing.
  void Init();
  [[nodiscard]] bool initGALib() const { return initGALib_; }
  void TrackEvent(DesignEvent event, int value = 0, const std::string& area = {});

 private:
  void startClient();

  std::string secretKey_, gameKey_, build_;
  bool initGALib_ = false;
  platform::ExtensionContext* client_ = nullptr;
};

}  // namespace game
