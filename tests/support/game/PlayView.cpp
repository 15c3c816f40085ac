/*
 * Passes questions about the level on the play screen to the screen itself, its rules engine,
 * presenter, hints and HUD, and keeps no state between calls. Reads go through a const view of the
 * screen, while the calls that set a level up take the screen itself. Whatever asks for the item
 * list goes through engine(), so it throws until a level is built. Ids tie the parts together: an
 * id that the engine's list gives finds the picture in the presenter's scene.
 */
#include "tests/support/game/PlayView.h"

#include <stdexcept>

#include "game/play/GameScreen.h"
#include "game/play/HOClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "platform/core/Scope.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

const game::GameScreen& play() { return support::playScreen(); }

}  // namespace

// Turns the screen's null engine into an exception, so that a test which reads the list too early
// stops with a message instead of following a null pointer.
const game::HOClass& PlayView::engine() {
  const game::HOClass* built = play().engine();
  if (!built) throw std::runtime_error("no level is built");
  return *built;
}

void PlayView::enter() { fadeTo(playScreen()); }

bool PlayView::current() { return currentScreen() == &play(); }

// Adds the end of the fade to ready(): a level that is built while the fade still runs gives true
// there and false here.
bool PlayView::shows() { return play().ready() && !fading(); }

bool PlayView::ready() { return play().ready(); }
// The screen counts scenes from 0, so index 6 is scene 7 here and in the names that
// RunRobot::levelName() makes.
int PlayView::scene() { return play().sceneIndex() + 1; }
// The set counts from 1, so 1 takes index 0 and gives 'A', and 3 gives 'C'. The level must hold 1
// to 3, as the index is not checked.
char PlayView::set() { return "ABC"[play().level().set - 1]; }
int PlayView::itemsToFind() { return play().itemsToFind(); }
int PlayView::findables() { return engine().list().findables(); }
int PlayView::itemsLeft() { return engine().list().entriesLeft(); }
int PlayView::itemsFound() { return engine().list().foundCount(); }
int PlayView::wrongTaps() { return engine().list().misses(); }
// Returned by value, so a caller can keep the list from before a tap and compare it with the one
// after.
std::vector<int> PlayView::listed() { return *engine().list().listed(); }
std::vector<int> PlayView::found() { return *engine().list().found(); }

// Keeps the order of allItems() and leaves no item out, so that these types and the words of
// itemWords() line up place by place.
std::vector<game::ItemType> PlayView::itemTypes() {
  std::vector<game::ItemType> types;
  for (const game::Item& item : engine().list().allItems()) types.push_back(item.type);
  return types;
}

std::vector<std::string> PlayView::itemWords() {
  std::vector<std::string> words;
  for (const game::Item& item : engine().list().allItems()) words.push_back(item.word);
  return words;
}

std::vector<std::vector<int>> PlayView::groups() { return engine().list().groups(); }
int PlayView::logo() { return engine().list().logo(); }

std::vector<const game::HOObjects*> PlayView::silhouettes() { return play().presenter().listView().silhouettes(); }

std::vector<const game::HOObjects*> PlayView::sceneItems() { return play().presenter().scene().pictures(); }

const platform::Sprite& PlayView::sceneItem(int id) { return play().presenter().scene().at(id).display(); }

platform::Sprite* PlayView::sceneLayer() { return const_cast<platform::Sprite*>(play().scene()); }
const platform::Image* PlayView::background() { return play().background(); }

std::vector<const game::HOObjects*> PlayView::listPictures() { return play().presenter().listView().pictures(); }

std::vector<const game::ExtendTextField*> PlayView::listWords() { return play().presenter().listView().words(); }

std::vector<int> PlayView::picturesOnShow() {
  std::vector<int> shown;
  for (const auto& entry : engine().list().listEntries()) {
    // All three must hold. Of entry 4 with its picture shown, entry 9 shown but found, and entry
    // 12 still waiting to be shown, the result is just 4.
    if (entry.hasPicture && entry.pictureShown && !entry.found) shown.push_back(entry.id);
  }
  return shown;
}

bool PlayView::hasHint() { return play().hints().hasHint(); }
double PlayView::hintTimer() { return play().hints().hintTimer(); }
double PlayView::recoverTime() { return play().hints().recoverTime(); }

std::optional<int> PlayView::hinted() { return engine().list().hinted(); }

const platform::Sprite* PlayView::hintedItem() {
  const auto id = engine().list().hinted();
  // The scene is asked only when there is an id, so no hint gives null. With no level built,
  // engine() has thrown before this.
  return id ? &play().presenter().scene().at(*id).display() : nullptr;
}

const game::Spotlight* PlayView::spotlight() { return play().nightSpot(); }

bool PlayView::hintParticleEmitting() { return play().presenter().hintEmitting(); }

platform::Image& PlayView::button(game::PlayHud::Role role) { return play().hud().button(role); }

const game::ExtendTextField* PlayView::startPrompt() {
  const game::PlayHud& hud = play().hud();
  // built() is tested first, so that the prompt is not asked of a HUD that has yet to be built. A
  // prompt that is there but hidden gives null as well.
  return hud.built() && hud.startText().visible ? &hud.startText() : nullptr;
}

bool PlayView::tutoring() { return play().tutoring(); }
bool PlayView::usingHint() { return play().hints().usingHint(); }
bool PlayView::penaltyShows() { return play().hud().penaltyShows(); }
const platform::Image* PlayView::lens() { return play().lensFrame(); }

double PlayView::timeLeft() { return play().timeLeft(); }
double PlayView::clockLength() { return play().clockLength(); }
bool PlayView::over() { return play().over(); }
int PlayView::survivalLevel() { return play().level().survivalLevel; }

void PlayView::useLevelTables(platform::Xml arcade, platform::Xml story) {
  game::GameScreen& screen = support::playScreen();
  // Both tables are handed over before the arcade's is put in use, so that the switch finds the
  // new one.
  screen.setLevelTables(std::move(arcade), std::move(story));
  screen.useArcadeTable();
}
void PlayView::playArcadeTable(platform::Xml table) { support::playScreen().playArcadeTable(std::move(table)); }
void PlayView::setStoryTable(platform::Xml table) { support::playScreen().setStoryTable(std::move(table)); }

void PlayView::setTimeLeft(double seconds) { support::playScreen().setTimeLeft(seconds); }
void PlayView::setSurvivalLevel(int level) { support::playScreen().setSurvivalLevel(level); }

void PlayView::spendHint() { support::playScreen().spendHint(); }

// True takes two things: the engine's signal must come while `action` runs, and an item must be
// hinted afterwards. A hint left from before does not count: with item 7 still hinted and an
// action that does nothing, `shown` stays false and so does the answer.
bool PlayView::showsHintAfter(const std::function<void()>& action) {
  bool shown = false;
  // Declared after `shown` and so destroyed before it, which keeps the flag alive for as long as
  // the scope that the listener is tied to.
  platform::Scope listening;
  // A listener changes nothing of the engine, which the screen hands out to read only.
  const_cast<game::HOClass&>(engine()).hintSpent.connect(listening, [&shown] { shown = true; });
  action();
  return shown && engine().list().hinted().has_value();
}

}  // namespace support
