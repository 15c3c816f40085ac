#include "game/screens/StoryRoute.h"

#include "game/runtime/Global.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/StoryPath.h"

namespace game {

Screen* cutSceneBefore(int level) {
  if (entersPainting(level)) return global()._canvasScreen;
  return hasConversation(level) ? global().dialogScreen : nullptr;
}

}  // namespace game
