#include "game/screens/dumLoading.h"

#include "game/model/TGlobalClass.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/screens/MainMenuScreen.h"

namespace game {

void dumLoading::Start() {
  Screen::Start();
  fadeToScreen(*global()._mainMenuScreen);
}

}  // namespace game
