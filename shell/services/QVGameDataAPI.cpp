#include "shell/services/QVGameDataAPI.h"

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "shell/services/APICall.h"

namespace shell::services {
namespace {

constexpr std::string_view kNotInitialized = "GameData API not initialized";

platform::Scope& requests() {
  static platform::Scope scope;
  return scope;
}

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
  fields.insert(
      fields.begin(),
      {{"game_id", QVGameDataAPI::gameId}, {"device", QVGameDataAPI::deviceId}, {"context", QVGameDataAPI::context}});
  APICall::send(requests(), QVGameDataAPI::serverAddress(), name, fields, APICall::Failure::AnyErrorMember,
                std::move(onSuccess), std::move(onError));
}

}  // namespace

std::string QVGameDataAPI::serverAddress() { return platform::config()["servers"]["gameData"].asText(); }

void QVGameDataAPI::init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                         bool comboGame) {
  QVGameDataAPI::gameId = gameId;
  QVGameDataAPI::deviceId = deviceId;
  QVGameDataAPI::context = context;
  QVGameDataAPI::comboGame = comboGame;
  mainGameId_ = gameId;
  initialized_ = true;
}

void QVGameDataAPI::logStat(int stat, const std::string& data, Callback onSuccess, Callback onError) {
  platform::HttpFields fields{{"stat", std::to_string(stat)}};
  if (!data.empty()) fields.emplace_back("data", data);
  call("logStat", std::move(fields), std::move(onSuccess), std::move(onError), initialized_);
}

void QVGameDataAPI::subscribe(const std::string& email, const std::string& name, Callback onSuccess, Callback onError) {
  platform::HttpFields fields{{"email", email}};
  if (!name.empty()) fields.emplace_back("name", name);
  call("subscribe", std::move(fields), std::move(onSuccess), std::move(onError), initialized_);
}

void QVGameDataAPI::comboGameLoaded(const std::string& gameId) {
  if (!comboGame) return;
  if (comboGameLoaded_) {
    platform::trace("[QVGameDataAPI] Bad game switch, no unload called for previous combo game.");
  }
  logStat(STAT_COMBOGAME_LOAD, gameId);
  QVGameDataAPI::gameId = gameId;
  comboGameStarted_ = platform::clock().now();
  comboGameLoaded_ = true;
}

void QVGameDataAPI::unloadComboGame() {
  if (!comboGame || !comboGameLoaded_) return;
  const std::string comboId = std::exchange(gameId, mainGameId_);
  comboGameLoaded_ = false;
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(platform::clock().now() - comboGameStarted_).count();
  logStat(STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", comboId, milliseconds / 1000));
}

void QVGameDataAPI::reset() {
  requests().clear();
  gameId.clear();
  deviceId.clear();
  context.clear();
  comboGame = false;
  initialized_ = false;
  mainGameId_.clear();
  comboGameLoaded_ = false;
  comboGameStarted_ = {};
}

}  // namespace shell::services
