// The scenes that the windows tell apart: where a window opens, and what it does there, depends on which is current.
#pragma once

namespace game {

enum class SceneId {
  NONE = 0,
  MAINMENU_ID = 1,
  GAMESCREEN_ID = 2,
  MATCH3SCREEN_ID = 3,
  ACHIEVEMENTSCREEN_ID = 4,
  DIALOG_ID = 5,
  ENDINGSCREEN_ID = 6,
};

}  // namespace game
