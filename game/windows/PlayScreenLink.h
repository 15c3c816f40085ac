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
  [[nodiscard]] virtual int bonusScore() const = 0;
  /// The player closed a help page, which a level start then does not open again.
  virtual void helpClosed(TWindowState page) = 0;
  /// The memorise countdown starts with so many seconds; the player ends it, and the items to memorise hide.
  virtual void startMemorizing(double seconds) = 0;
  virtual void endMemorizing() = 0;
  /// The seconds left to memorise.
  [[nodiscard]] virtual double memorizeSeconds() const = 0;
  /// A new campaign starts in its first scene.
  virtual void startNewCampaign() = 0;
  /// The journal lesson of story level 11 starts or ends; while it runs, the clock stands still.
  virtual void setTutoring(bool on) = 0;
  [[nodiscard]] virtual bool tutoring() const = 0;
  /// The level tables, root `xml` with a `level` element per level, as the window layer loads them; the arcade's goes
  /// into use when the main menu chooses the arcade.
  virtual void setLevelTables(platform::Xml arcade, platform::Xml story) = 0;
  virtual void useArcadeTable() = 0;
  [[nodiscard]] virtual const platform::Xml& storyTable() const = 0;
};

/// The play screen of `registry`, when the game has one.
[[nodiscard]] PlayScreenLink* playScreenLink(Global& registry);

}  // namespace game
