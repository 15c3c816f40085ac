// The names of the events through which the shell's messages reach the game.
#pragma once

#include <string_view>

namespace game::QVGameEvent {

inline constexpr std::string_view CONTAINER_READY = "qvwContainerReady";
inline constexpr std::string_view GAME_PAUSING = "qvwGamePausing";
inline constexpr std::string_view GAME_RESUMED = "qvwGameResumed";
inline constexpr std::string_view GAME_QUITTING = "qvwGameQuitting";
inline constexpr std::string_view MORE_GAMES_SHOWING = "qvwMoreGamesShowing";
inline constexpr std::string_view MORE_GAMES_DISMISSED = "qvwMoreGamesDismissed";
inline constexpr std::string_view SETTING_PLATFORM = "qvwSetPlatform";
inline constexpr std::string_view USER_PRESSED_BACK_BUTTON = "qvUserPressedBackButton";
inline constexpr std::string_view PROFILE_CHANGED = "qvProfileChanged";
/// No message raises these two.
inline constexpr std::string_view SCORE_SUBMIT_SUCCESS = "qvScoreSubmitSuccess";
inline constexpr std::string_view SCORE_SUBMIT_FAILED = "qvScoreSubmitFailed";
inline constexpr std::string_view REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
inline constexpr std::string_view REWARD_VIDEO_FAIL = "rewardVideoFail";

}  // namespace game::QVGameEvent
