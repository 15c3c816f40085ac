// The window layer: one set of shared widgets over every screen, on which each window state is laid out.
#pragma once

#include <string>

#include "game/windows/TWindowState.h"

namespace game {

enum class SceneId;

class TWindowDisplay {
 public:
  /// Opens the window over the current screen, in place of the one shown. Returns at once.
  void showWindow(TWindowState state);
  /// Builds the shared widgets on the first call and raises them above the screen on later ones, with the screen's own
  /// window widgets.
  void initializeWindow(SceneId scene);
  /// Hides the panels of the screen's windows.
  void hideAllWindow(SceneId scene);
  /// Destroys the widgets that belong to the screen alone. Nothing while the window data is still loading.
  void Kill(SceneId scene);

  /// Whether a window is open: the dimmer under it shows and catches every touch that misses the window.
  [[nodiscard]] bool windowShowing() const;
  /// Where things go on the screen layer that an open window should cover: just below the dimmer. The top of the layer
  /// while the dimmer is not made yet.
  [[nodiscard]] int coverIndex() const;

  /// The journal tutorial of the story's mirrored level. While it is on one of its early lines play takes no taps.
  void startDialog();
  [[nodiscard]] bool tutorialOnEarlyLine() const;
  int countText = 0;  ///< The tutorial's line, from 0. The play screen sets it back to 0 when it goes.

  /// The memorise window's countdown line, and its end: the dimmer and the large panel go.
  void showMemorizeCountdown(const std::string& text);
  void endMemorizeCountdown();
};

}  // namespace game
