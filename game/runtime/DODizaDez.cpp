/*
 * Passes the game's requests to the shell when hosted, and otherwise logs them, drops them or
 * carries them out locally. InitLib opens the connection, and the shell's ready event leads to
 * onApiReady, which sets gameIsReady_ and subscribes to the later events. Those events act on the
 * game through the registry and its view. Requests test only the publisher mode, not whether the
 * shell is ready; readiness changes just the form of a state's name.
 */
#include "game/runtime/DODizaDez.h"

#include <fmt/core.h>

#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/runtime/Game.h"
#include "game/runtime/qvgameapi/QVGameAPI.h"
#include "game/runtime/qvgameapi/QVGameEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

namespace Event = QVGameEvent;

struct StateRow {
  GameState state;
  std::string_view protocolName;
};

constexpr StateRow kStates[] = {
    {GameState::GAMESTATE_MAIN_MENU, QVGameAPI::GAMESTATE_MAIN_MENU},
    {GameState::GAMESTATE_PLAYING, QVGameAPI::GAMESTATE_PLAYING},
    {GameState::GAMESTATE_GAME_END, QVGameAPI::GAMESTATE_GAME_END},
    {GameState::GAMESTATE_LEVEL_SELECT, QVGameAPI::GAMESTATE_LEVEL_SELECT},
    {GameState::GAMESTATE_LEVEL_END, QVGameAPI::GAMESTATE_LEVEL_END},
};

}  // namespace

// The API object is created in every mode, so api() can always be dereferenced; without a shell
// InitLib leaves it unconnected.
DODizaDez::DODizaDez(Global& registry, Publisher publisher)
    : registry_(registry), view_(registry), publisher_(publisher), api_(std::make_unique<QVGameAPI>()) {}

// Defined here because the header only declares QVGameAPI, and unique_ptr needs the complete type
// to delete it.
DODizaDez::~DODizaDez() = default;

void DODizaDez::InitLib(const std::string& packageName) {
  packageName_ = packageName;
  if (!hosted()) return;
  api_->create(packageName_);
  // Subscribed before gameReady, so that an answer arriving during that call is not missed.
  api_->addEventListener(std::string(Event::CONTAINER_READY), "onApiReady", [this] { onApiReady(); });
  api_->gameReady();
}

std::string DODizaDez::stateName(GameState state) const {
  if (!connected()) return std::to_string(static_cast<int>(state));
  for (const StateRow& row : kStates) {
    if (row.state == state) return std::string(row.protocolName);
  }
  // Once connected, a state without a row is reported as an empty name.
  return {};
}

void DODizaDez::onApiReady() {
  if (!hosted()) return;
  Log("API ready");
  gameIsReady_ = true;
  api_->addEventListener(std::string(Event::GAME_PAUSING), "onGamePausing", [this] { onGamePausing(); });
  api_->addEventListener(std::string(Event::GAME_RESUMED), "onGameResumed", [this] { onGameResumed(); });
  api_->addEventListener(std::string(Event::GAME_QUITTING), "onGameQuitting", [this] { onGameQuitting(); });
  // Both outcomes of a video end in BonusSuccess; a failed one pays kLevelStars instead of
  // kVideoStars.
  api_->addEventListener(std::string(Event::REWARD_VIDEO_COMPLETE), "onRewardVideoComplete",
                         [this] { view_.starReward().BonusSuccess(StarReward::kVideoStars); });
  api_->addEventListener(std::string(Event::REWARD_VIDEO_FAIL), "onRewardVideoFail",
                         [this] { view_.starReward().BonusSuccess(StarReward::kLevelStars); });
  TGlobalClass& context = view_.playContext();
  // The shell's configuration is copied once, here. Until the shell is ready the context keeps the
  // values it already had.
  context.EnableLeaderboardBtn = api_->config.showLeaderboardButtons;
  context.EnableMoregamesBtn = api_->config.showMoreGamesButtons;
  context.EnableQuitBtn = api_->config.showQuitButtons;
}

void DODizaDez::onGamePausing() {
  // The shell may send events while there is no root, so each handler looks it up anew and does
  // nothing without one.
  if (Game* game = view_.rootIfThere()) game->suspend();
}

void DODizaDez::onGameResumed() {
  if (Game* game = view_.rootIfThere()) game->resume();
}

void DODizaDez::onGameQuitting() {
  // Muting does not depend on the root, so the sound is silenced even when there is no game to
  // dispose of.
  registry_.SetMute(true, false);
  if (Game* game = view_.rootIfThere(); game && hosted()) game->dispose();
}

void DODizaDez::onMoreGamesDismissed() {
  // Applies the unmuted state again only if the registry is unmuted already, so closing the page
  // never overrides a player's mute.
  if (!registry_.Mute()) registry_.SetMute(false, false);
  moreGamesShowing_ = false;
}

void DODizaDez::Log(const std::string& line) {
  if (hosted()) return api_->log(line);
  platform::trace(line);
}

void DODizaDez::ReportGameState(GameState state) {
  const std::string name = stateName(state);
  if (hosted()) return api_->reportGameState(name);
  Log("Report game state: " + name);
}

void DODizaDez::RequestQuit() {
  if (hosted()) return api_->requestQuit();
  platform::runtime().exit();
}

void DODizaDez::ShowMoreGames() {
  // The order matters: hosted is tested first, so running alone never sets the flag. The exchange
  // sets it and tells whether it was set before; onMoreGamesDismissed clears it.
  if (!hosted() || std::exchange(moreGamesShowing_, true)) return;
  // The shell opens its page inside this command; only its closing is still to come.
  api_->showMoreGames();
  api_->addEventListener(std::string(Event::MORE_GAMES_SHOWING), "onMoreGamesShowing", [] {});
  api_->addEventListener(std::string(Event::MORE_GAMES_DISMISSED), "onMoreGamesDismissed",
                         [this] { onMoreGamesDismissed(); });
}

void DODizaDez::OpenAppPurchasePage(const std::string& packageName) {
  if (hosted()) return api_->openAppPurchasePage(packageName);
  Log("purchase app - " + packageName);
}

void DODizaDez::SubmitScore(const std::string& leaderboardID, int score, const std::string& note) {
  if (hosted()) return api_->submitScore(leaderboardID, score, note);
  Log(fmt::format("submit score: {} to board: {}, note: {}", score, leaderboardID, note));
}

void DODizaDez::DisplayScoreboard(const std::string& leaderboardID) {
  if (hosted()) return api_->displayScoreboard(leaderboardID);
  Log("Show score: " + leaderboardID);
}

void DODizaDez::ShowAd(double xPos, double yPos) {
  if (!hosted()) return;
  // Remembered so that RemoveAd sends its command only for a banner that was requested. Two ShowAd
  // calls followed by two RemoveAd calls send removeAd once.
  showingAd_ = true;
  api_->showAd(xPos, yPos);
}

void DODizaDez::RemoveAd() {
  if (!hosted() || !std::exchange(showingAd_, false)) return;
  api_->removeAd();
}

bool DODizaDez::IsRewardedVideoAvailable() {
  if (hosted()) return api_->isRewardedVideoAvailable();
  platform::trace("Show Reward Video");
  // Running alone there is never a video, and RequestRewardedVideo then only writes a trace, so no
  // bonus follows from it.
  return false;
}

void DODizaDez::RequestRewardedVideo() {
  if (hosted()) return api_->requestRewardedVideo();
  platform::trace("Show Reward Video");
}

void DODizaDez::Show3rdPartyAd(const std::string& location) {
  // The publisher alone decides, here and in the three methods below; in any other mode the call
  // is dropped without a log line.
  if (!showsAdverts()) return;
  api_->show3rdPartyAd(location, {});
  Log("Show Ad at " + location);
}

void DODizaDez::ShowPocketChangeShop() {
  if (showsAdverts()) api_->showShopScreen();
}

void DODizaDez::ShowMorePocketChangeGames() {
  if (showsAdverts()) api_->showMorePocketChangeGames();
}

void DODizaDez::ShowPocketChangeReward() {
  if (showsAdverts()) api_->showRewardScreen();
}

}  // namespace game
