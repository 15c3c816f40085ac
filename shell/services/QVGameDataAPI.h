// The client of the makers' game-data server: numbered usage statistics, e-mail subscriptions, and the play time of
// games loaded one after another by a game picker.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/core/Value.h"

namespace shell::services {

class QVGameDataAPI {
 public:
  /// Gets the parsed reply, or on failure the reply or a map whose "error" says what went wrong.
  using Callback = std::function<void(const platform::Value&)>;

  static constexpr int STAT_APP_STARTED = 1;
  static constexpr int STAT_APP_ERROR = 2;
  static constexpr int STAT_MOREGAMES_OPEN = 3;
  static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
  static constexpr int STAT_ADVERT_FOLLOW = 5;
  static constexpr int STAT_HANDLE_URL = 6;
  static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
  static constexpr int STAT_GAME_PLAY = 8;
  static constexpr int STAT_ADVERT_VIEW = 9;
  static constexpr int STAT_COMBOGAME_LOAD = 31;
  static constexpr int STAT_COMBOGAME_UNLOAD = 32;
  static constexpr int STAT_DEVICE = 36;

  /// The server's base address from the configuration; empty means offline.
  [[nodiscard]] static std::string serverAddress();

  static void init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                   bool comboGame = false);
  /// Fails with "GameData API not initialized" before `init`.
  static void logStat(int stat, const std::string& data = {}, Callback onSuccess = {}, Callback onError = {});
  static void subscribe(const std::string& email, const std::string& name = {}, Callback onSuccess = {},
                        Callback onError = {});
  static void comboGameLoaded(const std::string& gameId);
  static void unloadComboGame();
  /// The client of the run, held by the shell context: not initialized at its start.
  struct State {
    std::string gameId;
    std::string deviceId;
    std::string context;
    bool comboGame = false;
    bool initialized = false;
    std::string mainGameId;
    bool comboGameLoaded = false;
    platform::Seconds comboGameStarted{};
    platform::Scope requests;
  };
  [[nodiscard]] static State& state();
};

}  // namespace shell::services
