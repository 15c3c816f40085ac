// The rules of one hidden-object level: the scene's items and the find list, what a tap on an item means, finds,
// wrong taps, the logo and coins, the three list slots, flights, hints, score and the end of the level. It draws
// nothing: it tells the presenter what happened to which item and which entry, and the presenter's scene takes the
// taps and hands them on by the item's id. Each mode's engine derives from it and replaces only what differs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/SharedList.h"
#include "game/play/EngineParts.h"
#include "game/play/FindList.h"
#include "game/play/FindPresenter.h"
#include "game/play/PlayTable.h"
#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/core/Xml.h"
#include "platform/display/Geometry.h"

namespace platform {
class Random;
class TextureAtlas;
}  // namespace platform

namespace game {

class TGlobalClass;

class HOClass {
 public:
  static constexpr int MAX_DISPLAYED_ITEMS = FindList::MAX_DISPLAYED_ITEMS;

  /// An engine for the level that `table` shows, using the game's `parts`, showing what happens through `presenter`
  /// and drawing every chance from `random`.
  HOClass(PlayTable& table, const EngineParts& parts, FindPresenter& presenter, platform::Random& random);
  HOClass(const HOClass&) = delete;
  HOClass& operator=(const HOClass&) = delete;
  virtual ~HOClass();

  // Building the level, in this order, and letting it go.
  /// Reads the scene's item list.
  void init(const platform::Xml& itemData);
  /// Has the scene's pictures made and draws the list of `listItemCount` entries, or takes a resumed level's.
  virtual void initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas);
  /// Makes the list's entries and puts the first of them in their slots.
  virtual void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode);
  virtual void Kill();

  /// The player asks for a hint: it points at an entry on show, and the meter is spent; nothing when none shows.
  virtual void revealItem();
  /// A wrong tap: the combo ends, too many in a row bring the penalty, and the tap is counted.
  void onMissClick();
  /// Ends the level at once, as if the whole list were found.
  void finishNow();
  /// Finds the first listed item whose icon is on show, as the web build's space bar does.
  void findFirstOnShow();

  // What the screen asks of the phases that only some modes have; the others have nothing to do.
  /// True lays the unfound entries out over everything to be memorised; false hides them again.
  virtual void setMemoryList(bool /*showList*/) {}
  /// Where the entries laid out to be memorised show, in the play layer; none while none is laid out.
  [[nodiscard]] virtual std::vector<platform::Rect> memoryListBounds() const { return {}; }
  /// Parks the entries to be memorised below the stage while the help page is up.
  virtual void moveDisplayItems() {}
  /// The start tap begins the flashes of the listed items into the scene.
  virtual void startFlashes() {}
  /// Whether a listed item is still to flash in, and flashing the next one in.
  [[nodiscard]] virtual bool flashesLeft() const { return false; }
  virtual void flashNext() {}
  /// The level's clock ran out. A mode that times each entry on its own misses the one on show, goes on and says
  /// true; in the others the level's end is the screen's.
  virtual bool entryTimedOut() { return false; }

  /// Whether this level's list shows words.
  [[nodiscard]] bool wordList() const { return wordList_; }
  /// The level's items, list and counters, to read.
  [[nodiscard]] const FindList& list() const { return list_; }

  /// A find was credited: so many seconds go to a hint meter that is not full.
  platform::Signal<double> itemCredited;
  /// A hint was shown, and the meter is spent.
  platform::Signal<> hintSpent;
  /// Too many wrong taps in a row: the penalty of so many seconds.
  platform::Signal<int> penalised;
  /// Every entry of the list is found: the level's summary is due.
  platform::Signal<> levelCompleted;
  /// The level is over without a summary, and play goes on at once, as training does.
  platform::Signal<> levelPassed;
  /// An entry of a word list is done: the game under way has one fewer left.
  platform::Signal<> wordEntryDone;
  /// A word list is drawn, or resumed, with so many entries: the game under way has that many left.
  platform::Signal<int> wordEntriesListed;
  /// The scene's logo is found.
  platform::Signal<> logoFound;
  /// An item of the list is found, of this kind.
  platform::Signal<FindKind> itemFound;
  /// A hint points at the item of this name.
  platform::Signal<const std::string&> hintPointed;

 protected:
  // What each mode may do its own way.
  /// Puts the whole list in its places at once, as the modes that show it all do.
  virtual void setListedItems();
  /// Fills the free slots with the next entries not found yet.
  virtual void setDisplayedItems();
  /// A touch on an item of the scene.
  virtual void touchItem(const ItemTouch& touch);
  /// A listed item whose entry is on show is found.
  virtual void getCorrectItem(int targetID, int uiIdx);
  /// A found item pops and flies to its entry; `tweenCount` 1 is the flight after the pop.
  virtual void tweenFoundItem(int targetID, int uiIdx, int tweenCount);
  /// The found item has reached its entry: both leave, and the next entry takes the slot.
  virtual void removeItem(int targetIdx, int uiIdx);
  /// The score of a find.
  virtual void addScore();

  /// A tap that finds nothing: it counts as a miss, with its sound.
  void wrongTap();
  void readItemData(const platform::Xml& itemData);
  /// A member of a multiple group has reached its word, which counts one fewer.
  void removeMultipleItem(int targetIdx, int uiIdx);
  /// Tells the screen that the list is done.
  void onLevelComplete();
  void getLogo();
  void getCoin(int targetID);
  /// A member of a multiple group in a word list is found.
  void getCorrectMultipleItem(int targetID, int uiIdx);
  /// A coin pops and flies to the score; `tweenCount` 1 is the flight after the pop.
  void tweenCoin(int targetID, int tweenCount);
  /// The coin has reached the score, which it adds to.
  void removeCoin(int targetIdx);
  /// The hint wobbles the item.
  void tweenRevealedItem(int revealedIdx);
  /// Marks the saved lists of a resumed level on the items, and puts the found ones away; false, touching nothing,
  /// when they don't fit the scene.
  bool restoreSavedLists();
  /// Draws the list from the findables at random.
  void drawList(int listItemCount);
  /// How the scene's pictures take taps, and listening to them: the end of `initHOItems`.
  void finishItems();
  void createItems(int pack, const platform::TextureAtlas& atlas);
  /// Lists the pictures, in list order, some flipped or each cut to a half drawn at random, as the mode wants.
  void buildIcons(const platform::TextureAtlas& atlas, bool flipSome, bool halves);
  /// Lists the words, a multiple group as one entry.
  void buildWordEntries(bool mystery);
  /// The entry's word reads `text` now.
  void rewrite(int uiIdx, const std::string& text);
  /// The entry that has a picture gets a word too, in type of `size`.
  void giveWord(int uiIdx, const std::string& text, double size);
  void hideCoinsAndLogo(GameMode gameMode);
  /// Lifts an item from the scene onto the screen layer, under any open window, where it looks the same.
  void liftToScreen(int id) { presenter_.liftToScreen(id); }
  void playFindSound() const;
  /// Counts a find towards the combo and the hint meter, and sends the item on its way to the list.
  void creditFind(int targetID, int uiIdx);
  /// Reports a find to the hint meter: a second, or two at the challenging difficulty.
  void creditHintMeter();
  /// Picks the hint's item from `candidates` and spends the hint; false, spending nothing, when there are none.
  bool chooseRevealed(const std::vector<int>& candidates);
  void popItem(int id, std::function<void()> then) { presenter_.popItem(id, std::move(then)); }
  /// The two sideways swings of a flight, drawn from the engine's source.
  [[nodiscard]] Bend drawBend() const;
  void stopHintCircle() { presenter_.stopHintCircle(); }
  /// Zooms the scene back to its whole size before a hint.
  void zoomBack();
  /// Sends the hint particle to the revealed item to circle it, or wobbles the item when particles are off.
  void pointAtRevealed();
  void placeEntry(int uiIdx, int slot);
  /// The entry is done: it goes out of sight at `x`, and its slot is free for the next.
  void putAwayEntry(int uiIdx, double x);
  [[nodiscard]] const std::string& groupWord(int id) const { return list_.groupWord(id); }
  [[nodiscard]] bool stillPlaying() const { return table_.stillPlaying(); }
  /// The items the level lists, as the play context's rules count them.
  [[nodiscard]] int itemsToFind() const;
  /// The counter of a mode that counts its finds, once it is made, shows how many of the list are found.
  void countFound() const;
  /// Any whole number from `low` to `high`, both included, drawn from the engine's source.
  [[nodiscard]] int RandomRange(int low, int high) const;
  /// Turns a raised item back to its size and angle and returns it to its place among the scene's pictures; `then`
  /// runs once it is there.
  void settleBack(int id, std::function<void()> then = {}) { presenter_.settleBack(id, std::move(then)); }

  /// The level's screen, the game's parts and what shows the finds, for the modes' own rules.
  [[nodiscard]] PlayTable& table() const { return table_; }
  [[nodiscard]] const EngineParts& parts() const { return parts_; }
  [[nodiscard]] TGlobalClass& context() const { return parts_.context; }
  [[nodiscard]] FindPresenter& presenter() const { return presenter_; }
  /// What the list shows.
  [[nodiscard]] ListView& listView() const { return presenter_.listView(); }
  /// The level's items, list and counters, to change.
  [[nodiscard]] FindList& findList() { return list_; }
  [[nodiscard]] const FindList& findList() const { return list_; }
  /// What the engine's tweens and delayed calls are tied to, so that they end with it.
  [[nodiscard]] platform::Scope& scope() { return scope_; }
  [[nodiscard]] platform::Random& random() const { return random_; }

 private:
  PlayTable& table_;
  EngineParts parts_;
  FindList list_;
  FindPresenter& presenter_;
  platform::Scope scope_;
  platform::Random& random_;
  bool wordList_ = false;
};

}  // namespace game
