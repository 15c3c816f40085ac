/*
 * Sends named usage events to a native analytics extension and keeps one user id per device in a
 * store. Init looks the extension up, starts it through startClient and reports the session;
 * TrackEvent sends everything after that. A null client_ means that statistics are off, which is
 * the case before Init, without the extension and after a failed start.
 */
#include "game/runtime/GALib.h"

#include "game/runtime/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/native/Extension.h"

namespace game {
namespace {

using platform::Value;

constexpr const char* kUserIdKey = "userID";

struct EventRow {
  DesignEvent event;
  std::string_view name;
};

// Rows are found by their event, so their order is free. The service receives the name, not the
// enum's number.
constexpr EventRow kEvents[] = {
    {DesignEvent::EVENT_SESSION_BEGIN, "Game:SessionBegin"},
    {DesignEvent::EVENT_CHECK_CREDITS, "Game:CheckCredits"},
    {DesignEvent::EVENT_PRESS_HINT, "Game:PressHint"},
    {DesignEvent::EVENT_NEXT_LEVEL, "Game:NextLevel"},
    {DesignEvent::EVENT_SUBMIT_SCORE, "Game:SubmitScore"},
    {DesignEvent::EVENT_FINISH_CLASSIC, "Game:FinishClassic"},
    {DesignEvent::EVENT_FINISH_MEMORY, "Game:FinishMemory"},
    {DesignEvent::EVENT_FINISH_FLASH, "Game:FinishFlash"},
    {DesignEvent::EVENT_FINISH_SURVIVAL, "Game:FinishSurvival"},
    {DesignEvent::EVENT_START_MATCH3, "Game:StartMatch3"},
    {DesignEvent::EVENT_SKIP_MATCH3, "Game:SkipMatch3"},
    {DesignEvent::EVENT_COMPLETE_MATCH3, "Game:CompleteMatch3"},
    {DesignEvent::EVENT_LOSE_MATCH3, "Game:LoseMatch3"},
};

}  // namespace

std::string_view designEventName(DesignEvent event) {
  for (const EventRow& row : kEvents) {
    if (row.event == event) return row.name;
  }
  // An event without a row gives an empty name, which TrackEvent drops.
  return {};
}

GALib::GALib(const Settings& settings)
    : secretKey_(settings.analyticsSecretKey), gameKey_(settings.analyticsGameKey), build_(settings.Version) {}

void GALib::Init() {
  if (initGALib_) return;
  client_ = platform::extensions().context(kExtension);
  if (client_) {
    try {
      startClient();
    } catch (const platform::Error& error) {
      platform::logError(error.what());
      // Clearing the pointer turns a failed start into the same state as a missing extension, so
      // later events are dropped quietly.
      client_ = nullptr;
    }
  }
  // Set even when the start failed, so Init makes one attempt per object. The session event comes
  // after it because it needs a started client.
  initGALib_ = true;
  TrackEvent(DesignEvent::EVENT_SESSION_BEGIN);
}

void GALib::startClient() {
  platform::Store& ids = platform::store(kUserStore);
  // The arguments go by position, with the stored user id as an optional fourth.
  Value::List start{secretKey_, gameKey_, build_};
  if (ids.has(kUserIdKey)) {
    // One device keeps one user id from run to run.
    start.push_back(ids.get(kUserIdKey));
    client_->call("start", start);
  } else {
    client_->call("start", start);
    // On a first run the extension supplies the id, so it can be asked for only after "start". The
    // flush writes it out at once for the next run.
    ids.set(kUserIdKey, client_->call("userId").asText());
    ids.flush();
  }
  client_->call("setDebug", {true});
  client_->call("setEditor", {false});
}

void GALib::TrackEvent(DesignEvent event, int value, const std::string& area) {
  const std::string_view name = designEventName(event);
  if (!client_ || name.empty()) return;
  try {
    client_->call("designEvent", {name, value, area});
  } catch (const platform::Error& error) {
    // A failed event is logged and lost, but client_ stays, so the next one is still tried.
    platform::logError(error.what());
  }
}

}  // namespace game
