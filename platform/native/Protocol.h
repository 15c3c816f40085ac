// The names of the game-module protocol: the notices the host sends the game, the commands the game sends the host,
// and the functions the game calls on the host by name. One list for both sides, which each reads as its own
// `protocol` namespace; a test holds each side's traffic to it.
#pragma once

#include <string_view>

namespace platform::protocol {

// Notices, from the shell to the game.
inline constexpr const char* CONTAINER_GAME_PAUSING = "qvwGamePausing";
// Each is inline constexpr, so every source file that includes this header shares one constant and
// neither the pointer nor the text can be changed. Two of them must be compared as text: == on two
// const char* compares addresses, not letters.
inline constexpr const char* CONTAINER_GAME_RESUMED = "qvwGameResumed";
inline constexpr const char* CONTAINER_MORE_GAMES_SHOWING = "qvwMoreGamesShowing";
inline constexpr const char* CONTAINER_MORE_GAMES_DISMISSED = "qvwMoreGamesDismissed";
inline constexpr const char* CONTAINER_GAME_QUITTING = "qvwGameQuitting";
// The text can't be worked out from the constant's name: this one begins with qv where the five
// above begin with qvw, and its words come in another order. Copy the value exactly when the other
// side has to match it.
inline constexpr const char* CONTAINER_BACK_BUTTON_PRESSED = "qvUserPressedBackButton";
inline constexpr const char* CONTAINER_PROFILE_CHANGED = "qvProfileChanged";
// A CMD_ prefix doesn't tell the direction. This constant and the seven after it stand in kNotices
// and so go to the game, while the CMD_ constants further down stand in kCommands and go the other
// way.
inline constexpr const char* CMD_SET_PLATFORM = "qvSetPlatform";
// These three values, like the two for interstitials below, carry no qv prefix, so a test on the
// prefix would miss them. Look a name up in kNotices instead.
inline constexpr const char* CMD_REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
inline constexpr const char* CMD_REWARD_VIDEO_FAIL = "rewardVideoFail";
inline constexpr const char* CMD_REWARD_VIDEO_DISMISSED = "rewardVideoDismissed";
inline constexpr const char* CMD_SCORE_SUBMIT_SUCCESS = "qvScoreSubmitSuccess";
inline constexpr const char* CMD_SCORE_SUBMIT_FAILED = "qvScoreSubmitFailed";
inline constexpr const char* CMD_INTERSTITIAL_DISMISSED = "interstitialDismissed";
inline constexpr const char* CMD_INTERSTITIAL_FAILED = "interstitialFailed";
// Kept by hand: a notice declared above but left out here still compiles, and then a lookup in
// this list doesn't find it. The elements are string_view, so == compares the text, and the array
// takes its length from the list.
inline constexpr std::string_view kNotices[] = {
    CONTAINER_GAME_PAUSING,         CONTAINER_GAME_RESUMED,     CONTAINER_MORE_GAMES_SHOWING,
    CONTAINER_MORE_GAMES_DISMISSED, CONTAINER_GAME_QUITTING,    CONTAINER_BACK_BUTTON_PRESSED,
    CONTAINER_PROFILE_CHANGED,      CMD_SET_PLATFORM,           CMD_REWARD_VIDEO_COMPLETE,
    CMD_REWARD_VIDEO_FAIL,          CMD_REWARD_VIDEO_DISMISSED, CMD_SCORE_SUBMIT_SUCCESS,
    CMD_SCORE_SUBMIT_FAILED,        CMD_INTERSTITIAL_DISMISSED, CMD_INTERSTITIAL_FAILED,
};

// The two events that the game's side of the API raises itself, when the host has called it ready and when the
// platform's name has come, under names of their own.
inline constexpr const char* EVENT_CONTAINER_READY = "qvwContainerReady";
// One letter apart from CMD_SET_PLATFORM: "qvwSetPlatform" is the event raised on the game's side,
// "qvSetPlatform" the notice that comes from the shell. Swapping the two compiles without a word,
// since both are plain strings.
inline constexpr const char* EVENT_SETTING_PLATFORM = "qvwSetPlatform";
// Held apart from kNotices because these two don't cross from the host. Code that checks the
// host's traffic against kNotices alone will rightly not find them there.
inline constexpr std::string_view kEvents[] = {EVENT_CONTAINER_READY, EVENT_SETTING_PLATFORM};

// Commands, from the game to the shell.
inline constexpr const char* CMD_GAME_READY = "qvGameReady";
inline constexpr const char* CMD_LOG = "qvLog";
// No qv prefix here, nor on openAppPurchasePage below, so a command is known by being in kCommands
// and not by how it begins.
inline constexpr const char* CMD_CUSTOM_COMMAND = "customCommand";
inline constexpr const char* CMD_CHANGE_PROFILE = "qvChangeProfile";
// The value has a capital B in "LeaderBoard" though the constant reads as one word. A comparison
// of string_view minds case, so "qvShowLeaderboard" would not match.
inline constexpr const char* CMD_SHOW_LEADERBOARD = "qvShowLeaderBoard";
inline constexpr const char* CMD_UNLOCK_ACHIEVEMENT = "qvUnlockAchievement";
inline constexpr const char* CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
inline constexpr const char* CMD_SHOW_AD = "qvShowAd";
inline constexpr const char* CMD_REMOVE_AD = "qvRemoveAd";
inline constexpr const char* CMD_SHOW_NEXT_AD = "qvShowNextAd";
inline constexpr const char* CMD_RECEIVE_STAT = "qvReceiveStat";
// This and the next are requests from the game; the notices "qvwGamePausing" and "qvwGameResumed"
// are separate strings that travel the other way. Quitting is paired likewise, "qvRequestQuitGame"
// with "qvwGameQuitting".
inline constexpr const char* CMD_PAUSE_GAME = "qvRequestPauseGame";
inline constexpr const char* CMD_RESUME_GAME = "qvRequestResumeGame";
inline constexpr const char* CMD_SHOW_MORE_GAMES = "qvRequestShowMoreGames";
inline constexpr const char* CMD_GET_INSTALLED_APPS = "qvGetInstalledApps";
inline constexpr const char* CMD_QUIT_GAME = "qvRequestQuitGame";
inline constexpr const char* CMD_SET_FRAME_RATE = "qvSetFrameRate";
inline constexpr const char* CMD_SET_STAGE_QUALITY = "qvSetStageQuality";
// In the order of the declarations above, which makes a missing entry easy to spot by eye. The
// compiler doesn't check it, so add a new command in both places.
inline constexpr std::string_view kCommands[] = {
    CMD_GAME_READY,
    CMD_LOG,
    CMD_CUSTOM_COMMAND,
    CMD_CHANGE_PROFILE,
    CMD_SHOW_LEADERBOARD,
    CMD_UNLOCK_ACHIEVEMENT,
    CMD_OPEN_APP_PURCHASE_PAGE,
    CMD_SHOW_AD,
    CMD_REMOVE_AD,
    CMD_SHOW_NEXT_AD,
    CMD_RECEIVE_STAT,
    CMD_PAUSE_GAME,
    CMD_RESUME_GAME,
    CMD_SHOW_MORE_GAMES,
    CMD_GET_INSTALLED_APPS,
    CMD_QUIT_GAME,
    CMD_SET_FRAME_RATE,
    CMD_SET_STAGE_QUALITY,
};

// The functions of the shell's game host that the game calls by name.
namespace calls {
// In this namespace a constant is spelled just as its value, so renaming one means changing both.
// The namespace of its own keeps everyday names such as logEvent or submitScore from standing
// directly in platform::protocol.
inline constexpr const char* reportGameState = "reportGameState";
inline constexpr const char* showAdvertisement = "showAdvertisement";
inline constexpr const char* chartBoostShowInterstitial = "chartBoostShowInterstitial";
inline constexpr const char* initChartBoost = "initChartBoost";
inline constexpr const char* chartBoostShowMoreApps = "chartBoostShowMoreApps";
inline constexpr const char* displayScoreboard = "displayScoreboard";
inline constexpr const char* hideScoreboard = "hideScoreboard";
inline constexpr const char* submitScore = "submitScore";
inline constexpr const char* grantAchievement = "grantAchievement";
inline constexpr const char* showAchievements = "showAchievements";
inline constexpr const char* hasAchievement = "hasAchievement";
inline constexpr const char* usingGameServices = "usingGameServices";
inline constexpr const char* getGameServicesName = "getGameServicesName";
inline constexpr const char* isPackageInstalled = "isPackageInstalled";
inline constexpr const char* getFilePath = "getFilePath";
inline constexpr const char* getConfigVariable = "getConfigVariable";
inline constexpr const char* isRewardedVideoAvailable = "isRewardedVideoAvailable";
inline constexpr const char* requestRewardedVideo = "requestRewardedVideo";
inline constexpr const char* initPocketChange = "initPocketChange";
inline constexpr const char* showRewardScreen = "showRewardScreen";
inline constexpr const char* showShopScreen = "showShopScreen";
inline constexpr const char* showMorePocketChangeGames = "showMorePocketChangeGames";
inline constexpr const char* showRewardsOverlay = "showRewardsOverlay";
inline constexpr const char* hideRewardsOverlay = "hideRewardsOverlay";
inline constexpr const char* coinsInit = "coinsInit";
inline constexpr const char* coinsGetLoggedIn = "coinsGetLoggedIn";
inline constexpr const char* coinsGetUsername = "coinsGetUsername";
inline constexpr const char* coinsGrant = "coinsGrant";
inline constexpr const char* coinsSpend = "coinsSpend";
inline constexpr const char* insightsInit = "insightsInit";
inline constexpr const char* insightsLoadAB = "insightsLoadAB";
inline constexpr const char* insightsEvent = "insightsEvent";
inline constexpr const char* insightsIsABLoaded = "insightsIsABLoaded";
inline constexpr const char* insightsGetABVariable = "insightsGetABVariable";
inline constexpr const char* gamedataSubscribeEmail = "gamedataSubscribeEmail";
inline constexpr const char* gamedataLogStat = "gamedataLogStat";
// Compare whole names, never beginnings: "isRewardedVideoAvailable" is also how this longer name
// starts, and a prefix match would take one function for the other. The same goes for
// requestRewardedVideo and customOptIn with their Filtered forms.
inline constexpr const char* isRewardedVideoAvailableFiltered = "isRewardedVideoAvailableFiltered";
inline constexpr const char* requestRewardedVideoFiltered = "requestRewardedVideoFiltered";
inline constexpr const char* customOptIn = "customOptIn";
inline constexpr const char* customOptInFiltered = "customOptInFiltered";
inline constexpr const char* supplyRewardUI = "supplyRewardUI";
inline constexpr const char* changeMediabrixZone = "changeMediabrixZone";
inline constexpr const char* listenForCurrencyEvent = "listenForCurrencyEvent";
inline constexpr const char* showCurrencyOffer = "showCurrencyOffer";
inline constexpr const char* scheduleLocalNotification = "scheduleLocalNotification";
inline constexpr const char* logEvent = "logEvent";
inline constexpr const char* shareImage = "shareImage";
inline constexpr const char* shareText = "shareText";
inline constexpr const char* getDeviceId = "getDeviceId";
}  // namespace calls
// Needs the calls:: qualifier, as that namespace is closed by now. A function declared there but
// not entered here is missing from any lookup in this list, again with no complaint from the
// compiler.
inline constexpr std::string_view kCalls[] = {
    calls::reportGameState,
    calls::showAdvertisement,
    calls::chartBoostShowInterstitial,
    calls::initChartBoost,
    calls::chartBoostShowMoreApps,
    calls::displayScoreboard,
    calls::hideScoreboard,
    calls::submitScore,
    calls::grantAchievement,
    calls::showAchievements,
    calls::hasAchievement,
    calls::usingGameServices,
    calls::getGameServicesName,
    calls::isPackageInstalled,
    calls::getFilePath,
    calls::getConfigVariable,
    calls::isRewardedVideoAvailable,
    calls::requestRewardedVideo,
    calls::initPocketChange,
    calls::showRewardScreen,
    calls::showShopScreen,
    calls::showMorePocketChangeGames,
    calls::showRewardsOverlay,
    calls::hideRewardsOverlay,
    calls::coinsInit,
    calls::coinsGetLoggedIn,
    calls::coinsGetUsername,
    calls::coinsGrant,
    calls::coinsSpend,
    calls::insightsInit,
    calls::insightsLoadAB,
    calls::insightsEvent,
    calls::insightsIsABLoaded,
    calls::insightsGetABVariable,
    calls::gamedataSubscribeEmail,
    calls::gamedataLogStat,
    calls::isRewardedVideoAvailableFiltered,
    calls::requestRewardedVideoFiltered,
    calls::customOptIn,
    calls::customOptInFiltered,
    calls::supplyRewardUI,
    calls::changeMediabrixZone,
    calls::listenForCurrencyEvent,
    calls::showCurrencyOffer,
    calls::scheduleLocalNotification,
    calls::logEvent,
    calls::shareImage,
    calls::shareText,
    calls::getDeviceId,
};

}  // namespace platform::protocol
