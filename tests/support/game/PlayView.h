// What a level on the play screen shows and counts, in the player's terms, for the robots and the tests: the list and
// its finds, the wrong taps, the hint meter and the hint, the scene and the HUD. It reads the play screen and its
// rules engine through their public faces, and sets a level up only through the screen's calls for it, so that a
// change to the screen's or the engine's insides changes this file alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/play/HOObjects.h"
#include "game/play/PlayHud.h"
#include "platform/core/Xml.h"

namespace platform {
class DisplayObject;
class Image;
class Sprite;
}  // namespace platform

namespace game {
class ExtendTextField;
class HOClass;
class HOObjects;
class Spotlight;
}  // namespace game

namespace support {

class PlayView {
 public:
  /// Fades to the play screen, as a choice in the menus does, to build the level that the play context says.
  static void enter();
  /// The play screen is the current screen, built or not.
  [[nodiscard]] static bool current();
  /// The level is built and shows, the fade over.
  [[nodiscard]] static bool shows();
  /// A level is built and shows.
  [[nodiscard]] static bool ready();
  /// The level's scene, from 1, and its set, 'A' to 'C'.
  [[nodiscard]] static int scene();
  [[nodiscard]] static char set();
  /// The items the level lists, and the findables of its scene.
  [[nodiscard]] static int itemsToFind();
  [[nodiscard]] static int findables();
  /// Entries of the list still to find; 0 once the list is done.
  [[nodiscard]] static int itemsLeft();
  [[nodiscard]] static int itemsFound();
  /// Wrong taps since the last find or penalty.
  [[nodiscard]] static int wrongTaps();
  /// The ids of the list, in list order, and of what was found, in find order.
  [[nodiscard]] static std::vector<int> listed();
  [[nodiscard]] static std::vector<int> found();

  /// The level's rules engine, to read.
  [[nodiscard]] static const game::HOClass& engine();
  /// What the scene's item list says of each entry, by id: its type and its word; the multiple groups, and the logo.
  [[nodiscard]] static std::vector<game::ItemType> itemTypes();
  [[nodiscard]] static std::vector<std::string> itemWords();
  [[nodiscard]] static std::vector<std::vector<int>> groups();
  [[nodiscard]] static int logo();
  /// Training's silhouettes, one beside each picture of the list.
  [[nodiscard]] static std::vector<const game::HOObjects*> silhouettes();
  /// The scene's items, by id, and the layer that holds them.
  [[nodiscard]] static std::vector<const game::HOObjects*> sceneItems();
  [[nodiscard]] static const platform::Sprite& sceneItem(int id);
  [[nodiscard]] static platform::Sprite* sceneLayer();
  [[nodiscard]] static const platform::Image* background();
  /// The list's pictures and words, in list order.
  [[nodiscard]] static std::vector<const game::HOObjects*> listPictures();
  [[nodiscard]] static std::vector<const game::ExtendTextField*> listWords();
  /// The list's picture entries that stand in a slot and are not found yet, by item id.
  [[nodiscard]] static std::vector<int> picturesOnShow();

  /// The hint meter is full; its seconds, and the seconds it takes to fill.
  [[nodiscard]] static bool hasHint();
  [[nodiscard]] static double hintTimer();
  [[nodiscard]] static double recoverTime();
  /// The item that the last hint showed, if one did.
  [[nodiscard]] static std::optional<int> hinted();
  [[nodiscard]] static const platform::Sprite* hintedItem();

  [[nodiscard]] static const game::Spotlight* spotlight();
  /// The hint particle is emitting.
  [[nodiscard]] static bool hintParticleEmitting();
  [[nodiscard]] static platform::Image& button(game::PlayHud::Role role);
  /// Memory Flash's start prompt, while it shows.
  [[nodiscard]] static const game::ExtendTextField* startPrompt();
  /// The journal lesson of story level 11 is under way.
  [[nodiscard]] static bool tutoring();
  /// A hint was asked for in this level.
  [[nodiscard]] static bool usingHint();
  /// The penalty overlay shows.
  [[nodiscard]] static bool penaltyShows();
  /// The magic lens's frame, in a lens level.
  [[nodiscard]] static const platform::Image* lens();

  /// The clock: seconds left, its whole length, and whether it ran out.
  [[nodiscard]] static double timeLeft();
  [[nodiscard]] static double clockLength();
  [[nodiscard]] static bool over();
  /// The Survival level under way, from 1.
  [[nodiscard]] static int survivalLevel();

  // What a test sets up, as the game would have come to it.
  /// The level tables from these files, the arcade's in use; a short arcade in use; the story's.
  static void useLevelTables(platform::Xml arcade, platform::Xml story);
  static void playArcadeTable(platform::Xml table);
  static void setStoryTable(platform::Xml table);
  static void setTimeLeft(double seconds);
  static void setSurvivalLevel(int level);
  /// Empties the hint meter, as a hint does.
  static void spendHint();
  /// Whether `action` makes the level show a hint, pointing at an item.
  [[nodiscard]] static bool showsHintAfter(const std::function<void()>& action);
};

}  // namespace support
