// The names of the events through which the shell's messages reach the game. An event raised by a message of the
// protocol carries that message's name; the two the game raises itself have names of their own.
#pragma once

#include <string_view>

#include "game/runtime/qvgameapi/QVProtocol.h"

namespace game::QVGameEvent {

inline constexpr std::string_view CONTAINER_READY = protocol::EVENT_CONTAINER_READY;
inline constexpr std::string_view SETTING_PLATFORM = protocol::EVENT_SETTING_PLATFORM;

inline constexpr std::string_view GAME_PAUSING = protocol::CONTAINER_GAME_PAUSING;
inline constexpr std::string_view GAME_RESUMED = protocol::CONTAINER_GAME_RESUMED;
inline constexpr std::string_view GAME_QUITTING = protocol::CONTAINER_GAME_QUITTING;
inline constexpr std::string_view MORE_GAMES_SHOWING = protocol::CONTAINER_MORE_GAMES_SHOWING;
inline constexpr std::string_view MORE_GAMES_DISMISSED = protocol::CONTAINER_MORE_GAMES_DISMISSED;
inline constexpr std::string_view USER_PRESSED_BACK_BUTTON = protocol::CONTAINER_BACK_BUTTON_PRESSED;
inline constexpr std::string_view PROFILE_CHANGED = protocol::CONTAINER_PROFILE_CHANGED;
/// No message raises these two.
inline constexpr std::string_view SCORE_SUBMIT_SUCCESS = protocol::CMD_SCORE_SUBMIT_SUCCESS;
inline constexpr std::string_view SCORE_SUBMIT_FAILED = protocol::CMD_SCORE_SUBMIT_FAILED;
inline constexpr std::string_view REWARD_VIDEO_COMPLETE = protocol::CMD_REWARD_VIDEO_COMPLETE;
inline constexpr std::string_view REWARD_VIDEO_FAIL = protocol::CMD_REWARD_VIDEO_FAIL;

}  // namespace game::QVGameEvent
