/*
 * Applies the level rules of the story path to the game's screens and to the stored profile.
 */
#include "game/screens/StoryRoute.h"

#include "game/model/TPlayer.h"
#include "game/runtime/RegistryView.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/StoryPath.h"

namespace game {

Screen* cutSceneBefore(const RegistryView& game, int level) {
  // Asked first because the entering levels are conversation levels too: level 6 goes to the
  // painting.
  if (entersPainting(level)) return &game.painting();
  return hasConversation(level) ? game.dialogScreen() : nullptr;
}

void storeStoryPosition(TPlayer& player) {
  const int level = player.story.currentLevel;
  if (level < 1) {
    player.lastScene = player.lastPaintScene = player.scenePainting = 0;
    return;
  }
  player.lastScene = lastConversationBy(level);
  // Level 16 stores 10, 3 and 1 in these three fields.
  player.lastPaintScene = paintingSceneAt(level) + 1;
  player.scenePainting = canvasAt(level);
}

}  // namespace game
