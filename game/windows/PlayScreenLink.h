// What the windows ask of the play screen. The play screen is one of them, and the windows find it among the game's
// screens, so that they need nothing else of it.
#pragma once

#include <vector>

#include "game/windows/TWindowState.h"
#include "platform/core/Xml.h"
#include "platform/display/Geometry.h"

namespace platform {
class Texture;
}  // namespace platform

namespace game {

class Global;
class Screen;

class PlayScreenLink {
 public:
  virtual ~PlayScreenLink() = default;

  [[nodiscard]] virtual Screen& screen() = 0;

  /// Stops and starts the level's clock and frame update.
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;
  /// Stores the running game's progress in the profile and saves it. Nothing unless the screen is ready.
  virtual void saveOnExit() = 0;
  /// The level is over and its window has advanced the campaign: goes on to what comes next.
  virtual void onLevelComplete() = 0;
  /// A finished arcade level, or the board after it, counts toward PRO unless the level's hint was used; once only.
  virtual void countLevelWithoutHint() = 0;
  /// Adds the time bonus of the level just won to the score, and saves.
  virtual void setBonusScore() = 0;
  /// Shows or hides the items to memorise over the scene, in a memory level.
  virtual void setMemoryList(bool show) = 0;
  /// Where the items to memorise show; none while they are hidden.
  [[nodiscard]] virtual std::vector<platform::Rect> memoryListBounds() const = 0;
  /// Whether the hint particle and the find's burst are made; makes them from the particle's settings and picture.
  [[nodiscard]] virtual bool hasParticles() const = 0;
  virtual void makeParticles(const platform::Xml& settings, const platform::Texture& picture) = 0;

  /// The last time bonus; 0 at each level start.
  int bonusScore = 0;
  /// The running free-mode level is a bonus level.
  bool bonusLevel = false;
  /// The help window closed last. A level start does not open it again.
  TWindowState lastHelpShown = TWindowState::NONE;
  /// The memorise countdown runs, with so many seconds left.
  bool onMemorize = false;
  double memorizeDuration = 0;
  /// The scene a new campaign starts in, from 0.
  int selectedPack = 0;
  /// The journal tutorial of story level 11 is under way: the clock stands still.
  bool tutoring = false;

  /// The level tables, root `xml` with a `level` element per level. The window layer loads the arcade's and the
  /// story's; the main menu puts the arcade's into use when the arcade is chosen.
  platform::Xml arcadeTempXML;
  platform::Xml arcadeXML;
  platform::Xml storyXML;
};

/// The play screen of `registry`, when the game has one.
[[nodiscard]] PlayScreenLink* playScreenLink(Global& registry);

}  // namespace game
