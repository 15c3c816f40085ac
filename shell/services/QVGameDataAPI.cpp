#include "shell/services/QVGameDataAPI.h"

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/ShellContext.h"
#include "shell/services/APICall.h"

namespace shell::services {
namespace {

constexpr std::string_view kNotInitialized = "GameData API not initialized";

/// Sends one call with the fields every call carries, or fails it before `init`.
void call(std::string_view name, platform::HttpFields fields, QVGameDataAPI::Callback onSuccess,
          QVGameDataAPI::Callback onError, bool initialized) {
  if (!initialized) {
    platform::trace(std::string("[QVGameDataAPI] ") + std::string(kNotInitialized));
    platform::Value error;
    error.set("error", std::string(kNotInitialized));
    if (onError) onError(error);
    return;
  }
  fields.insert(fields.begin(), {{"game_id", QVGameDataAPI::state().gameId},
                                 {"device", QVGameDataAPI::state().deviceId},
                                 {"context", QVGameDataAPI::state().context}});
  APICall::send(QVGameDataAPI::state().requests, QVGameDataAPI::serverAddress(), name, fields,
                APICall::Failure::AnyErrorMember, std::move(onSuccess), std::move(onError));
}

}  // namespace

QVGameDataAPI::State& QVGameDataAPI::state() { return shell::context().held<State>(); }

std::string QVGameDataAPI::serverAddress() { return platform::config()["servers"]["gameData"].asText(); }

void QVGameDataAPI::init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                         bool comboGame) {
  State& client = state();
  client.gameId = gameId;
  client.deviceId = deviceId;
  client.context = context;
  client.comboGame = comboGame;
  client.mainGameId = gameId;
  client.initialized = true;
}

void QVGameDataAPI::logStat(int stat, const std::string& data, Callback onSuccess, Callback onError) {
  platform::HttpFields fields{{"stat", std::to_string(stat)}};
  if (!data.empty()) fields.emplace_back("data", data);
  call("logStat", std::move(fields), std::move(onSuccess), std::move(onError), state().initialized);
}

void QVGameDataAPI::subscribe(const std::string& email, const std::string& name, Callback onSuccess, Callback onError) {
  platform::HttpFields fields{{"email", email}};
  if (!name.empty()) fields.emplace_back("name", name);
  call("subscribe", std::move(fields), std::move(onSuccess), std::move(onError), state().initialized);
}

void QVGameDataAPI::comboGameLoaded(const std::string& gameId) {
  State& client = state();
  if (!client.comboGame) return;
  if (client.comboGameLoaded) {
    platform::trace("[QVGameDataAPI] Bad game switch, no unload called for previous combo game.");
  }
  logStat(STAT_COMBOGAME_LOAD, gameId);
  client.gameId = gameId;
  client.comboGameStarted = platform::clock().now();
  client.comboGameLoaded = true;
}

void QVGameDataAPI::unloadComboGame() {
  State& client = state();
  if (!client.comboGame || !client.comboGameLoaded) return;
  const std::string comboId = std::exchange(client.gameId, client.mainGameId);
  client.comboGameLoaded = false;
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(platform::clock().now() - client.comboGameStarted).count();
  logStat(STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", comboId, milliseconds / 1000));
}

}  // namespace shell::services
