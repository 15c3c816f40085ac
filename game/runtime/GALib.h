// Usage statistics, sent as design events to the analytics extension. Where that is absent they are dropped.
#pragma once

#include <memory>
#include <string>

namespace game {

enum class DesignEvent {
  EVENT_SESSION_BEGIN,
  EVENT_CHECK_CREDITS,
  EVENT_PRESS_HINT,
  EVENT_NEXT_LEVEL,
  EVENT_SUBMIT_SCORE,
  EVENT_FINISH_CLASSIC,
  EVENT_FINISH_MEMORY,
  EVENT_FINISH_FLASH,
  EVENT_FINISH_SURVIVAL,
  EVENT_START_MATCH3,
  EVENT_SKIP_MATCH3,
  EVENT_COMPLETE_MATCH3,
  EVENT_LOSE_MATCH3,
};

class GALib {
 public:
  GALib();
  ~GALib();

  /// Starts the client under this device's user id and reports the session. Later calls do nothing.
  void Init();
  void TrackEvent(DesignEvent event, int value = 0, const std::string& area = {});

 private:
  struct Client;

  bool initGALib_ = false;
  std::unique_ptr<Client> client_;
};

[[nodiscard]] GALib& analytics();

}  // namespace game
