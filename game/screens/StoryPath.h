// Which conversation and which painting belong to which level of the story. All of it follows from the level, so a
// story that is continued after a restart can't lose its place.
#pragma once

#include <string_view>

namespace game {

/// The level after the last. It has a conversation, a painting and the secret door, but nothing to play.
constexpr int kFinaleLevel = 76;

[[nodiscard]] bool hasConversation(int level);
/// The heroes step into a painting before this level.
[[nodiscard]] bool entersPainting(int level);
/// The heroes come home through the portal before this level.
[[nodiscard]] bool leavesPainting(int level);

/// The scene of conversation.xml. Level 1 has two, and this is the first of them.
[[nodiscard]] int conversationAt(int level);
/// The scene of conversation.xml that was played last by the time this level is played.
[[nodiscard]] int lastConversationBy(int level);
/// The scene of paintingDialog.xml that was last due by this level.
[[nodiscard]] int paintingSceneAt(int level);
/// The number of the painting that the heroes stand before, from 0, and the name of its picture.
[[nodiscard]] int canvasAt(int level);
[[nodiscard]] std::string_view canvasPictureAt(int level);

}  // namespace game
