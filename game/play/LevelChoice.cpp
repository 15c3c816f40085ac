/*
 * Settles what the next level is played on: scene, item set, find mode, clock and hint meter.
 * prepare works this out from a new game, a save or the campaign tables, writing the shared play
 * context as it goes, and returns false when it has only moved a save past a finished level.
 * advance steps the choice on after a level, while files and setLoadingText read it. Scenes count
 * from 0 in level_ and from 1 in file names and tables, and a bad table row or an absent scene
 * file is thrown as an error.
 */
#include "game/play/LevelChoice.h"

#include <algorithm>
#include <exception>

#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/FindList.h"
#include "game/play/HintMeter.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace game {
namespace {

constexpr int kTrainingLists = 45;

/// The free modes whose undrawn items are a pool of their own; the others draw from Classic's, and Survival's pools go
/// by scene.
constexpr SaveMode kPooledModes[] = {SaveMode::Classic,   SaveMode::Mirror, SaveMode::MagicLens, SaveMode::Negative,
                                     SaveMode::HalfBaked, SaveMode::Night,  SaveMode::Mystery};

// Takes the scene number counted from 1: 7 and 'B' give HO7_B, HO7_data_B and HO7_BG, the
// background being common to the sets.
SceneFiles filesOf(int number, char set) {
  const std::string scene = "HO" + std::to_string(number);
  return {scene + "_" + set, scene + "_data_" + set, scene + "_BG"};
}

/// The training list: sets A and B of the first fifteen scenes in turn, then their sets C.
SceneFiles trainingFiles(int entry) {
  // Entries 0 and 1 give scene 1 with sets A and B, entry 29 gives scene 15 with B, and entry 30
  // starts over at scene 1 with C.
  const int i = entry + 1;
  SceneFiles files = i <= 30 ? filesOf((i + 1) / 2, i % 2 == 1 ? 'A' : 'B') : filesOf(i - 30, 'C');
  files.pictureExtension = ".ean";
  return files;
}

/// The saved game's own progress record, for the mode in play.
ModeProgress* savedProgress(const RegistryView& view) {
  const auto mode = view.playContext().saveMode();
  return mode ? &view.currentPlayer().progress(*mode) : nullptr;
}

void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

// Indexed by the scene counted from 0, so the order must follow the scene numbers in the file
// names.
const std::array<std::string_view, 30> kSceneNames = {
    "Gate",
    "Mansion Front",
    "Living Room",
    "Bedroom",
    "Basement",
    "Attic",
    "Child Bedroom",
    "Bathroom",
    "Cabin Front",
    "Cabin",
    "Graveyard",
    "Jungle",
    "Treehouse Front",
    "Treehouse Inside",
    "Treehouse Outside",
    "Farm House",
    "Pumpkin_Farm",
    "Windmill",
    "Ghost_House",
    "Inside_Ghost_House",
    "Town_Gate",
    "Ruins",
    "Tree",
    "Waterfall",
    "Gate",
    "Townsquare",
    "Treasure_Room",
    "Beach",
    "Ship",
    "Undersea",
};

SceneFiles LevelChoice::files() const {
  return view_.playContext().gameMode == GameMode::DEBUG_MODE ? trainingFiles(level_.scene)
                                                              : filesOf(level_.scene + 1, "ABC"[level_.set - 1]);
}

void LevelChoice::checkSceneFiles(int scene) const {
  const bool training = view_.playContext().gameMode == GameMode::DEBUG_MODE;
  const int count = training ? kTrainingLists : kSceneCount;
  if (scene < 0 || scene >= count)
    throw platform::Error("scene " + std::to_string(scene + 1), "there is no such scene");
  // Works from the scene passed in instead of calling files(), because skipFinishedLevel checks
  // the next scene while level_.scene still holds the finished one.
  const SceneFiles files = training ? trainingFiles(scene) : filesOf(scene + 1, "ABC"[level_.set - 1]);
  const std::string& folder = view_.graphicsPath();
  for (const std::string& file : {files.atlas + files.pictureExtension, files.atlas + ".xml", files.itemList + ".xml",
                                  files.background + ".jpg"}) {
    if (!view_.assetSource().has(folder + file)) throw platform::Error(folder + file, "this scene is not in the game");
  }
}

void LevelChoice::resolveCampaignLevel() {
  TGlobalClass& context = view_.playContext();
  platform::Xml& table = context.arcadeMode ? arcadeXML : storyXML;
  const int level = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
  const std::string source = context.arcadeMode ? "data/arcade.xml" : "data/story.xml";
  // Each table is read on first use and kept for later levels.
  if (!table) table = platform::Xml::load(source);
  const auto rows = table.children("level");
  if (level < 1 || level > static_cast<int>(rows.size())) {
    throw platform::Error(source, "has no row for level " + std::to_string(level));
  }
  const platform::Xml& row = rows[static_cast<std::size_t>(level - 1)];
  const std::string pack = platform::trim(row.child("pack").text());
  int number = 0;
  try {
    number = std::stoi(pack);
  } catch (const std::exception&) {
    // stoi throws both for text that is no number and for a number too large for an int, and both
    // end here.
    row.fail("the scene number \"" + pack + "\" is not a number");
  }
  if (number < 1 || number > kSceneCount) row.fail("the scene number " + pack + " is not one of the 30 scenes");
  const std::string code = platform::trim(row.child("HOmode").text());
  if (!context.applyLevelCode(code) || context.gameMode == GameMode::MATCH3_MODE) {
    row.fail("\"" + code + "\" is not the code of a hidden-object level");
  }
  level_.scene = number - 1;
  // Only A gives the first set; other text, even none, gives B, and the special mode takes C
  // whatever the row says.
  level_.set = platform::trim(row.child("sets").text()) == "A" ? 1 : 2;
  if (context.gameMode == GameMode::SPECIAL_MODE) level_.set = 3;
  context.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
}

void LevelChoice::setListLength(const platform::Xml& itemList) const {
  TGlobalClass& context = view_.playContext();
  context.setMaxItems();
  if (context.gameMode == GameMode::DEBUG_MODE) context.maxItems = FindList::findablesIn(itemList);
}

// The mode and scene are settled first, since the list length, the clock and the recovery time are
// asked of the context afterwards. When the result is false, the clock and meter have not been
// filled and the save points at the next scene.
bool LevelChoice::prepare(HintMeter& hints, LevelClock& clock) {
  TGlobalClass& context = view_.playContext();
  TPlayer& player = view_.saveData().currentPlayer;
  TSaveGame& saves = view_.saveData();
  // A campaign level keeps the mirror and lens flags only when it is entered from the main menu,
  // and clearing fromMainMenu below makes that hold for one call.
  if (context.inCampaign() && !context.fromMainMenu) context.MirrorMode = context.MagicLensMode = false;
  context.fromMainMenu = false;
  const bool survival = context.gameMode == GameMode::SURVIVAL_MODE;
  if (context.newGame) {
    level_.survivalLevel = 1;
    if (context.arcadeMode) {
      context.currentLevelArcade = 1;
      player.match3Arcade.level = 0;
      player.match3Arcade.started = false;
      saveNewGame_ = true;
    }
    if (context.storyMode) {
      context.currentLevelStory = 1;
      player.match3Story.level = 0;
      player.match3Story.started = false;
      saveNewGame_ = true;
    }
    level_.scene = survival ? RandomRange(0, kSceneCount - 1) : 0;
    view_.scoreManager().setScore(0);
    hints.setReady(true);
  }
  if (context.loadGame) {
    if (context.arcadeMode) context.currentLevelArcade = player.arcade.currentLevel;
    if (context.storyMode) context.currentLevelStory = player.story.currentLevel;
  }
  if (context.inCampaign()) {
    resolveCampaignLevel();
  } else {
    if (context.loadGame) context.gameDifficulty = saves.loadGameDifficulty();
    const bool hard = context.gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY;
    level_.set = context.gameMode == GameMode::SPECIAL_MODE ? 3 : hard ? 2 : 1;
  }
  if (!context.inCampaign() && context.loadGame) {
    context.HOMode = saves.loadHOMode();
    level_.scene = saves.loadSelectedPack();
    context.bonusLevel = saves.loadBonusLevel();
    context.setMaxItems();
    if (skipFinishedLevel()) return false;
    ItemPools& pools = context.pools();
    pools.unusedItemAr = player.unusedItemAr;
    for (const SaveMode mode : kPooledModes) pools.of(mode) = player.progress(mode).unusedItemAr;
  }
  // A loaded run keeps the find mode read from the save above.
  if (!context.loadGame && survival) context.HOMode = static_cast<FindMode>(RandomRange(30, 32));
  checkSceneFiles(level_.scene);
  context.setMaxItems();
  const double recoverTime = context.getHintRecoverTime();
  clock.length = context.getGameDuration();
  clock.left = clock.length;
  // The meter starts full; a saved level puts its own reading in below.
  hints.fill(recoverTime, recoverTime);
  if (context.loadGame) {
    view_.scoreManager().setScore(saves.loadScore());
    const bool levelDone =
        (context.arcadeMode && player.forceNewGame) || (context.storyMode && player.forceNewGameStory);
    // A campaign save flagged for a new game does not resume its level, so the full clock and
    // meter set above stay.
    if (!levelDone) {
      clock.left = saves.loadGameDuration();
      hints.fill(recoverTime, saves.loadHintTimer());
      context.bonusLevel = context.inCampaign() ? saves.loadBonusLevel() : context.bonusLevel;
    }
    // Readiness follows from the reading: with a recovery time of 60, a saved 45 is no hint yet
    // and 60 is one.
    hints.setReady(hints.hintTimer() >= recoverTime);
    level_.survivalLevel = player.survival.currentLevel;
  }
  // This comes last because fill and setReady above would undo it.
  if (context.gameMode == GameMode::EXPRESS_MODE) hints.drain();
  return true;
}

void LevelChoice::advance() {
  const TGlobalClass& context = view_.playContext();
  const GameMode mode = context.gameMode;
  ++level_.survivalLevel;
  const int played = level_.scene;
  // A bonus level keeps the scene. Outside training the index can reach one past the last scene,
  // which checkSceneFiles refuses.
  if (!context.bonusLevel) ++level_.scene;
  // After list 44, training begins again at 0.
  if (mode == GameMode::DEBUG_MODE) level_.scene %= kTrainingLists;
  if (mode == GameMode::SURVIVAL_MODE) {
    // Survival replaces the step above with a draw, repeated until the scene differs from the one
    // just played.
    do level_.scene = RandomRange(0, kSceneCount - 1);
    while (level_.scene == played);
  }
}

void LevelChoice::setLevelTables(platform::Xml arcade, platform::Xml story) {
  arcadeTempXML = std::move(arcade);
  storyXML = std::move(story);
}

bool LevelChoice::skipFinishedLevel() {
  TGlobalClass& context = view_.playContext();
  const IntList listed = view_.saveData().loadListedItems();
  const IntList found = view_.saveData().loadFoundItems();
  // all_of is true for an empty list, so a save with nothing listed has to be ruled out first.
  const bool finished =
      !listed.empty() && std::ranges::all_of(*listed, [&](int id) { return std::ranges::count(*found, id) > 0; });
  if (!finished) return false;
  ModeProgress* progress = savedProgress(view_);
  const bool survival = context.gameMode == GameMode::SURVIVAL_MODE;
  int next = level_.scene + 1;
  if (next >= kSceneCount) {
    // Past the last scene a finished game is over, as finishing that scene would have ended it; Survival goes on
    // elsewhere, as its level end does.
    if (!survival) return false;
    do next = RandomRange(0, kSceneCount - 1);
    while (next == level_.scene);
  }
  // Checked before the save is touched, so a scene with a file absent leaves the save as it was.
  checkSceneFiles(next);
  if (!survival) progress->bonusLevel = false;
  // Survival counts its levels, and the finished one is saved under its own number.
  if (survival) ++progress->currentLevel;
  progress->selectedPack = next;
  // With both lists emptied, the save no longer counts as finished and the next scene is not
  // skipped in turn.
  progress->itemFoundAr->clear();
  progress->listedItemAr->clear();
  freshLevel_ = true;
  return true;
}

// The campaign and Survival show their own level number, while the other modes show the scene
// index plus 1.
void LevelChoice::setLoadingText() const {
  const TGlobalClass& context = view_.playContext();
  std::string first;
  int level = level_.scene + 1;
  if (context.arcadeMode) {
    first = "Level XX - Hidden Object ARCADE MODE";
    level = context.currentLevelArcade;
  } else if (context.storyMode) {
    first = "Level XX - Hidden Object STORY MODE";
    level = context.currentLevelStory;
  } else if (context.gameMode == GameMode::SURVIVAL_MODE) {
    first = "Level XX - Hidden Object GG MODE";
    level = level_.survivalLevel;
    replaceFirst(first, "GG", context.getGameModeName());
  } else if (level_.scene < kSceneCount) {
    first = "Level XX - Hidden Object GMC MODE";
    replaceFirst(first, "GMC", context.getGameModeName());
  } else {
    return;
  }
  replaceFirst(first, "XX", std::to_string(level));
  // Training lists 0 to 29 come two to a scene, so entry 5 gives index 2, the Living Room, which
  // matches set B of scene 3 in trainingFiles.
  const int scene = context.gameMode == GameMode::DEBUG_MODE
                        ? (level_.scene < 30 ? level_.scene / 2 : level_.scene - 30)
                        : level_.scene;
  view_.root().setLoadingText(first + "\nNow Loading Scene: \"" + std::string(kSceneNames.at(scene)) + "\"");
}

}  // namespace game
