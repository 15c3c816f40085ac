/*
 * Joins the game to the shell that hosts it. The game calls `create` and then `gameReady`, the
 * shell calls `__containerReady`, and whichever of the last two comes later completes the
 * handshake. Requests go out in two ways: as commands through the shell's callback, stamped with
 * the game id, or as calls by name to the functions in `wrapperAPI`. The shell's messages come in
 * through `__onContainerMessage`, which turns the known ones into events for the listeners.
 */
#include "game/runtime/qvgameapi/QVGameAPI.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/runtime/qvgameapi/QVGameEvent.h"
#include "game/runtime/qvgameapi/QVProtocol.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/native/ModuleInterface.h"

namespace game {
namespace {

using platform::Value;
namespace Event = QVGameEvent;

constexpr const char* kAlreadyInitialized = "QVGameAPI Already Initialized.";
constexpr const char* kNotInitialized = "QVGameAPI Not initialized; call create(Stage,gameId).";
constexpr const char* kNotReady = "API not ready; wait for QVGameEvent.CONTAINER_READY.";
constexpr const char* kInvalidStatType =
    "Invalid stat type.  Valid types are QVGameAPI.STAT_TYPE_MIN, QVGameAPI.STAT_TYPE_MAX, "
    "QVGameAPI.STAT_TYPE_REPLACE";
/// The game id of the log line that reports a failed call by name.
constexpr const char* kFailedCallId = "failed";

/// The shell's messages and the events they become. Any other message is dropped.
struct MessageRow {
  std::string_view message;
  std::string_view event;
};

// A message needs a row here to reach the listeners. They get only the event, since `dispatch`
// passes on no parameters.
constexpr MessageRow kMessages[] = {
    {protocol::CMD_SET_PLATFORM, Event::SETTING_PLATFORM},
    {protocol::CONTAINER_PROFILE_CHANGED, Event::PROFILE_CHANGED},
    {protocol::CMD_REWARD_VIDEO_COMPLETE, Event::REWARD_VIDEO_COMPLETE},
    {protocol::CMD_REWARD_VIDEO_FAIL, Event::REWARD_VIDEO_FAIL},
    {protocol::CONTAINER_BACK_BUTTON_PRESSED, Event::USER_PRESSED_BACK_BUTTON},
    {protocol::CONTAINER_GAME_PAUSING, Event::GAME_PAUSING},
    {protocol::CONTAINER_GAME_RESUMED, Event::GAME_RESUMED},
    {protocol::CONTAINER_MORE_GAMES_SHOWING, Event::MORE_GAMES_SHOWING},
    {protocol::CONTAINER_MORE_GAMES_DISMISSED, Event::MORE_GAMES_DISMISSED},
    {protocol::CONTAINER_GAME_QUITTING, Event::GAME_QUITTING},
};

/// Why a call by name failed, with the number it is known by.
enum class CallFailure { NotAFunction = 1, Raised = 2 };

// Wraps a function that the shell may call. A `ProtocolError` leaves it as a `platform::Error`
// that carries the class name, while other exceptions pass through unchanged. The shell gets an
// empty value back, whatever the function did.
template <class Function>
Value::Function entryPoint(Function function) {
  return [function = std::move(function)](const Value::List& arguments) -> Value {
    try {
      function(arguments);
    } catch (const ProtocolError& refusal) {
      throw platform::Error(std::string(QVGameAPI::kClassName), refusal.what());
    }
    return {};
  };
}

}  // namespace

// Only one instance can exist at a time: a second call throws until `__dispose` has dropped the
// first. The switches in `config` return to their defaults here.
void QVGameAPI::create(std::string gameId) {
  if (instance_) throw ProtocolError(kAlreadyInitialized);
  platform = "willBeSetAfterAPIReadyEvent";
  config = {};
  instance_.emplace(Instance{.gameId = std::move(gameId), .listeners = {}, .activeListeners = {}});
}

// The gate for whatever needs `create` first: it throws instead of giving access to an instance
// that is not there.
QVGameAPI::Instance& QVGameAPI::instance() {
  if (!instance_) throw ProtocolError(kNotInitialized);
  return *instance_;
}

const QVGameAPI::Instance& QVGameAPI::instance() const {
  if (!instance_) throw ProtocolError(kNotInitialized);
  return *instance_;
}

void QVGameAPI::gameReady() {
  // Called only for its check. It comes before the flag is set, so a call made too early throws
  // and leaves the game not ready.
  static_cast<void>(instance());
  // Repeated calls stop here, so the game cannot set off the handshake twice.
  if (std::exchange(gameReady_, true)) return;
  if (containerReady_) completeHandshake();
}

// Needs no instance while the game is not ready, so the shell may call it before `create`. The
// callback is stored before the handshake, which already sends through it. A later call replaces
// the callback and, with the game ready, runs the handshake again.
void QVGameAPI::__containerReady(Value callback) {
  containerCallback_ = std::move(callback);
  containerReady_ = true;
  if (gameReady_) completeHandshake();
}

void QVGameAPI::completeHandshake() {
  // The game's listeners hear of it before the shell does, and may already send commands.
  dispatch(Event::CONTAINER_READY);
  command(protocol::CMD_GAME_READY);
}

// Throws before `create`, even if the shell has already reported itself ready.
bool QVGameAPI::isContainerReady() const {
  static_cast<void>(instance());
  return containerReady_;
}

// A listener is known by its type, name and capture flag, not by its function. Adding the same
// three again keeps the first function and the first priority.
void QVGameAPI::addEventListener(const std::string& type, std::string listener, Listener function, bool useCapture,
                                 int priority) {
  Instance& api = instance();
  // Recorded even for a repeat, so this list can hold more entries than there are registered
  // listeners. `__dispose` works through it.
  api.activeListeners.push_back({type, listener, useCapture});
  auto& registered = api.listeners[type];
  const auto same = [&](const Registered& known) {
    return known.listener == listener && known.useCapture == useCapture;
  };
  if (std::ranges::any_of(registered, same)) return;
  // Higher priorities first, and among equals the order of adding.
  const auto after =
      std::ranges::find_if(registered, [priority](const Registered& known) { return known.priority < priority; });
  // Goes in before the first lower priority. With 5, 0, 0 registered, a new 3 lands after the 5,
  // and a new 0 lands last.
  registered.insert(after, {std::move(listener), useCapture, priority, std::move(function)});
}

void QVGameAPI::removeEventListener(std::string_view type, std::string_view listener, bool useCapture) {
  removeSuperListener(type, listener, useCapture);
  const ListenerContainer record{std::string(type), std::string(listener), useCapture};
  // Erases every equal record, so one removal undoes any number of repeated adds.
  std::erase(instance().activeListeners, record);
}

// Takes the listener out of the registered ones only and leaves its record in `activeListeners`,
// which both callers see to themselves. An unknown type or name is no error.
void QVGameAPI::removeSuperListener(std::string_view type, std::string_view listener, bool useCapture) {
  Instance& api = instance();
  const auto found = api.listeners.find(type);
  if (found == api.listeners.end()) return;
  std::erase_if(found->second,
                [&](const Registered& known) { return known.listener == listener && known.useCapture == useCapture; });
  // An emptied list must go, because `hasEventListener` only looks at whether the type has an
  // entry.
  if (found->second.empty()) api.listeners.erase(found);
}

bool QVGameAPI::hasEventListener(std::string_view type) const {
  const Instance& api = instance();
  return api.listeners.contains(type);
}

// Calls the listeners in the order in which `addEventListener` placed them. An exception from one
// of them ends the round, and the rest do not hear the event.
void QVGameAPI::dispatch(std::string_view type) {
  Instance& api = instance();
  const auto found = api.listeners.find(type);
  if (found == api.listeners.end()) return;
  // A listener added or removed meanwhile changes the next event, not this one. Capturing listeners hear only events
  // that pass through on their way to another target, and there are none.
  const std::vector<Registered> listeners = found->second;
  for (const Registered& listener : listeners) {
    if (!listener.useCapture) listener.function();
  }
}

void QVGameAPI::__onContainerMessage(const std::string& type, const Value::List& params) {
  platform::trace(fmt::format("on container message:{}/{}", type, params.size()));
  // Until `gameReady` has been called, messages are dropped and not kept for later.
  if (!gameReady_) return platform::trace("container msg ignored, game not ready.");
  const auto row = std::ranges::find(kMessages, type, &MessageRow::message);
  // With a row found, `dispatch` still throws if there is no instance.
  if (row != std::end(kMessages)) dispatch(row->event);
}

// Does nothing without an instance, so it can be called twice. Afterwards `create` can make a new
// one.
void QVGameAPI::__dispose() {
  if (!instance_) return;
  Instance& api = *instance_;
  while (!api.activeListeners.empty()) {
    // Moved out first, because `pop_back` destroys the record in the list.
    const ListenerContainer record = std::move(api.activeListeners.back());
    api.activeListeners.pop_back();
    // A repeat leaves two records for one listener: the first takes the listener out, and with it
    // perhaps the whole type, so the second may find nothing left.
    if (api.listeners.contains(record.type)) removeSuperListener(record.type, record.listener, record.useCapture);
  }
  instance_.reset();
}

// Sends a command under this game's id. The id is fetched first, so a command before `create`
// fails as not initialized, and one before the shell is ready fails as not ready. The methods
// below that use it can throw either.
void QVGameAPI::command(std::string_view name, Value::List args) {
  containerDispatch(name, instance().gameId, std::move(args));
}

// The one way out to the shell's callback, which gets three arguments: the name, the game id and
// the list of arguments. It takes the id as a parameter because `apiCall` reports its failures
// under another one.
void QVGameAPI::containerDispatch(std::string_view event, const std::string& gameId, Value::List args) {
  if (!containerReady_) throw ProtocolError(kNotReady);
  platform::trace(fmt::format("**dispatch internal:{}", event));
  containerCallback_.call({Value(event), Value(gameId), Value(std::move(args))});
}

// Calls a function that the shell has put in `wrapperAPI`. A failure does not reach the caller as
// an exception from the shell: it is logged there, and the result is an empty value.
Value QVGameAPI::apiCall(std::string_view function, const Value::List& args) {
  const Value& member = wrapperAPI[function];
  // A shell need not offer every function. One that is missing is passed over without a log line.
  if (member.isNull()) return {};
  // The report goes out as a command, so it throws if the shell is not ready yet. A member that is
  // no function ends its line with "message:not a function error id:1"; one that threw gives its
  // own message and id 2.
  const auto fail = [&](CallFailure why, std::string_view message) {
    containerDispatch(protocol::CMD_LOG, kFailedCallId,
                      {fmt::format("failed api call of:{} message:{} error id:{}", function, message, int(why))});
    return Value();
  };
  if (!member.isCallback()) return fail(CallFailure::NotAFunction, "not a function");
  try {
    return member.call(args);
  } catch (const std::exception& error) {
    return fail(CallFailure::Raised, error.what());
  }
}

bool QVGameAPI::booleanCall(std::string_view function, const Value::List& args) {
  return apiCall(function, args).asBool();
}

// Only a text counts as an answer. A function that is missing, fails or returns another kind of
// value gives `nullopt`, while an empty text is still passed on as a text.
std::optional<std::string> QVGameAPI::textCall(std::string_view function, const Value::List& args) {
  const Value result = apiCall(function, args);
  return result.isText() ? std::optional(result.asText()) : std::nullopt;
}

// Commands.

void QVGameAPI::log(const std::string& message) { command(protocol::CMD_LOG, {message}); }
void QVGameAPI::showMoreGames() { command(protocol::CMD_SHOW_MORE_GAMES); }
void QVGameAPI::openAppPurchasePage(const std::string& packageName) {
  command(protocol::CMD_OPEN_APP_PURCHASE_PAGE, {packageName});
}
void QVGameAPI::requestQuit() { command(protocol::CMD_QUIT_GAME); }
void QVGameAPI::requestPause() { command(protocol::CMD_PAUSE_GAME); }
void QVGameAPI::requestResume() { command(protocol::CMD_RESUME_GAME); }
void QVGameAPI::changeProfile() { command(protocol::CMD_CHANGE_PROFILE); }
void QVGameAPI::setFrameRate(double frameRate) { command(protocol::CMD_SET_FRAME_RATE, {frameRate}); }
void QVGameAPI::setStageQuality(const std::string& stageQuality) {
  command(protocol::CMD_SET_STAGE_QUALITY, {stageQuality});
}

void QVGameAPI::submitStat(const std::string& name, int value, bool displayLeaderboard, std::string_view type) {
  // Checked before anything is sent, so a wrong type throws and the shell hears nothing of the
  // stat.
  if (type != STAT_TYPE_MAX && type != STAT_TYPE_MIN && type != STAT_TYPE_REPLACE)
    throw ProtocolError(kInvalidStatType);
  command(protocol::CMD_RECEIVE_STAT, {name, value, displayLeaderboard, type});
}

void QVGameAPI::showLeaderboard(const std::string& name) { command(protocol::CMD_SHOW_LEADERBOARD, {name}); }
void QVGameAPI::showAd(double xPos, double yPos) { command(protocol::CMD_SHOW_AD, {xPos, yPos}); }
void QVGameAPI::removeAd() { command(protocol::CMD_REMOVE_AD); }
void QVGameAPI::showNextAd() { command(protocol::CMD_SHOW_NEXT_AD); }
// The parameter hides the method of the same name, hence `this->`.
void QVGameAPI::customCommand(const std::string& command) { this->command(protocol::CMD_CUSTOM_COMMAND, {command}); }

// Calls by name.

void QVGameAPI::reportGameState(std::string_view currentGameState) {
  // The result is dropped here and in the other calls that return nothing, so the caller cannot
  // tell whether the shell has the function or whether it failed.
  static_cast<void>(apiCall(protocol::calls::reportGameState, {currentGameState}));
}
void QVGameAPI::show3rdPartyAd(const std::string& location, const std::string& extraData) {
  static_cast<void>(apiCall(protocol::calls::showAdvertisement, {location, extraData}));
}
bool QVGameAPI::isRewardedVideoAvailable() { return booleanCall(protocol::calls::isRewardedVideoAvailable); }
void QVGameAPI::requestRewardedVideo() { static_cast<void>(apiCall(protocol::calls::requestRewardedVideo)); }
void QVGameAPI::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
  static_cast<void>(apiCall(protocol::calls::submitScore, {scoreboardId, score, extra}));
}
void QVGameAPI::displayScoreboard(const std::string& scoreboardId) {
  static_cast<void>(apiCall(protocol::calls::displayScoreboard, {scoreboardId}));
}
void QVGameAPI::hideScoreboard() { static_cast<void>(apiCall(protocol::calls::hideScoreboard)); }
void QVGameAPI::grantAchievement(const std::string& achievementId) {
  static_cast<void>(apiCall(protocol::calls::grantAchievement, {achievementId}));
}
void QVGameAPI::showAchievements() { static_cast<void>(apiCall(protocol::calls::showAchievements)); }
bool QVGameAPI::hasAchievement(const std::string& achievementId) {
  return booleanCall(protocol::calls::hasAchievement, {achievementId});
}
bool QVGameAPI::isPackageInstalled(const std::string& packageId) {
  platform::trace("[QVGameAPI] Checking if package is installed: " + packageId);
  return booleanCall(protocol::calls::isPackageInstalled, {packageId});
}
bool QVGameAPI::usingGameServices() { return booleanCall(protocol::calls::usingGameServices); }
std::optional<std::string> QVGameAPI::getGameServicesName() { return textCall(protocol::calls::getGameServicesName); }
std::optional<std::string> QVGameAPI::getFilePath(const std::string& filename) {
  return textCall(protocol::calls::getFilePath, {filename});
}
std::optional<std::string> QVGameAPI::getConfigVariable(const std::string& varName) {
  return textCall(protocol::calls::getConfigVariable, {varName});
}
void QVGameAPI::initChartBoost(const std::string& appId, const std::string& appSignature) {
  static_cast<void>(apiCall(protocol::calls::initChartBoost, {appId, appSignature}));
}
void QVGameAPI::chartBoostShowInterstitial(const std::string& location) {
  static_cast<void>(apiCall(protocol::calls::chartBoostShowInterstitial, {location}));
}
void QVGameAPI::chartBoostShowMoreApps() { static_cast<void>(apiCall(protocol::calls::chartBoostShowMoreApps)); }
void QVGameAPI::initPocketChange(const std::string& id) {
  static_cast<void>(apiCall(protocol::calls::initPocketChange, {id}));
}
void QVGameAPI::showRewardScreen() { static_cast<void>(apiCall(protocol::calls::showRewardScreen)); }
void QVGameAPI::showShopScreen() { static_cast<void>(apiCall(protocol::calls::showShopScreen)); }
void QVGameAPI::showMorePocketChangeGames() { static_cast<void>(apiCall(protocol::calls::showMorePocketChangeGames)); }
void QVGameAPI::showRewardsOverlay(const std::string& location, const std::string& extraData) {
  static_cast<void>(apiCall(protocol::calls::showRewardsOverlay, {location, extraData}));
}
void QVGameAPI::hideRewardsOverlay() { static_cast<void>(apiCall(protocol::calls::hideRewardsOverlay)); }

// Facades.

void QVGameAPI::coinsInit(const std::string& appId, int gameId) {
  static_cast<void>(apiCall(protocol::calls::coinsInit, {appId, gameId}));
}
bool QVGameAPI::coinsLoggedIn() { return booleanCall(protocol::calls::coinsGetLoggedIn); }
std::optional<std::string> QVGameAPI::coinsUsername() { return textCall(protocol::calls::coinsGetUsername); }
// The two callbacks travel as the last arguments. If the shell lacks the function, neither is
// called from here, so the caller must not count on hearing back.
void QVGameAPI::coinsGrantCurrency(const std::string& currency, int amount, const std::string& reason,
                                   const std::string& trigger, Callback onSuccess, Callback onFailed) {
  static_cast<void>(apiCall(protocol::calls::coinsGrant,
                            {currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed)}));
}
void QVGameAPI::coinsSpendCurrency(const std::string& currency, int amount, const std::string& reason,
                                   const std::string& trigger, Callback onSuccess, Callback onFailed) {
  static_cast<void>(apiCall(protocol::calls::coinsSpend,
                            {currency, amount, reason, trigger, std::move(onSuccess), std::move(onFailed)}));
}
void QVGameAPI::insightsInit(const std::string& applicationKey, const std::string& privateKey) {
  static_cast<void>(apiCall(protocol::calls::insightsInit, {applicationKey, privateKey}));
}
void QVGameAPI::insightsLoadAB(const std::string& projectName) {
  static_cast<void>(apiCall(protocol::calls::insightsLoadAB, {projectName}));
}
void QVGameAPI::insightsRecordEvent(const std::string& event) {
  static_cast<void>(apiCall(protocol::calls::insightsEvent, {event}));
}
bool QVGameAPI::insightsIsABLoaded(const std::string& projectName) {
  return booleanCall(protocol::calls::insightsIsABLoaded, {projectName});
}
// The default is only handed to the shell. When the shell has no such function the result is
// `nullopt` and not `defaultValue`, so the caller needs a fallback of its own.
std::optional<std::string> QVGameAPI::insightsGetABVariable(const std::string& projectName, const std::string& variable,
                                                            const std::string& defaultValue) {
  return textCall(protocol::calls::insightsGetABVariable, {projectName, variable, defaultValue});
}
void QVGameAPI::gamedataSubscribe(const std::string& email, const std::string& name, Callback onSuccess,
                                  Callback onFailed) {
  static_cast<void>(
      apiCall(protocol::calls::gamedataSubscribeEmail, {email, name, std::move(onSuccess), std::move(onFailed)}));
}
void QVGameAPI::gamedataLogStat(int stat, const std::string& data, Callback onSuccess, Callback onFailed) {
  static_cast<void>(apiCall(protocol::calls::gamedataLogStat, {stat, data, std::move(onSuccess), std::move(onFailed)}));
}

// Registers the fields and functions through which the shell reaches this object. The accessors
// and functions defined here capture `this`, so the object must outlive their use.
void QVGameAPI::exposeTo(platform::ModuleClass& moduleClass) {
  moduleClass.addField("platform", platform);
  moduleClass.addField("playerName", playerName);
  moduleClass.addField("gameHandlesBackButton", gameHandlesBackButton);
  moduleClass.addField(
      "wrapperAPI", [this] { return wrapperAPI; }, [this](const Value& host) { wrapperAPI = host; });
  // The switches belong to the instance that `create` makes: a shell that writes them before then is told so, and the
  // game keeps its own defaults.
  const auto configField = [this, &moduleClass](std::string name, bool ConfigAPI::*flag) {
    moduleClass.addField(
        std::move(name), [this, flag] { return Value(config.*flag); },
        [this, flag](const Value& value) {
          // `create` resets `config`, so a value written earlier would be lost; the write is
          // refused instead. Reading works at any time.
          if (!instance_) throw platform::Error(std::string(kClassName), kNotInitialized);
          config.*flag = value.as<bool>();
        });
  };
  configField("config.showQuitButtons", &ConfigAPI::showQuitButtons);
  configField("config.showMoreGamesButtons", &ConfigAPI::showMoreGamesButtons);
  configField("config.showLeaderboardButtons", &ConfigAPI::showLeaderboardButtons);
  moduleClass.addFunction("__containerReady", entryPoint([this](const Value::List& args) {
                            // Without an argument the callback is an empty value, and the shell
                            // still counts as ready.
                            __containerReady(args.empty() ? Value() : args[0]);
                          }));
  moduleClass.addFunction("__onContainerMessage", entryPoint([this](const Value::List& args) {
                            // Missing arguments become empty values, so a short call does not read
                            // past the end of the list.
                            const Value type = args.empty() ? Value() : args[0];
                            const Value params = args.size() < 2 ? Value() : args[1];
                            __onContainerMessage(type.asText(), params.asList());
                          }));
  moduleClass.addFunction("__dispose", entryPoint([this](const Value::List&) { __dispose(); }));
}

}  // namespace game
