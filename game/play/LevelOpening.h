// The windows that a hidden-object level opens with: the summary of a level found whole already, the bonus window,
// Memory's memorising, the lessons of a campaign's second and third levels, the help page of the mode unless it was
// the last one closed, and the journal lesson of story level 11.
#pragma once

#include "game/runtime/RegistryView.h"

namespace game {

class LevelEnd;
class LevelHost;
enum class TWindowState : unsigned;

class LevelOpening {
 public:
  LevelOpening(LevelHost& play, LevelEnd& end, RegistryView registry) : play_(play), end_(end), view_(registry) {}

  void openFirstWindow();
  /// The help page of the level's mode, or NONE.
  [[nodiscard]] TWindowState helpPage() const;

 private:
  LevelHost& play_;
  LevelEnd& end_;
  RegistryView view_;
};

}  // namespace game
