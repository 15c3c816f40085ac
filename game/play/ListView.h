// What the find list shows on the screen layer: the list area, each entry's picture, word and, in training, the
// picture's silhouette, in list order as the `FindList` holds the entries, and the counter of the modes that count
// their finds. It makes, lays out and puts away these as the rules engine says what happened to the entries; which
// entry stands where, and when, is the engine's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
class Quad;
class Sprite;
class TextureAtlas;
}  // namespace platform

namespace game {

class ExtendTextField;
class FindList;
class HOObjects;
class PlayTable;
class TextTable;

/// Where a find lands and how it arrives there: the point, its scale there and how far it turns on the way.
struct Landing {
  platform::Point at;
  platform::Point scale;
  double turn = 0;
};

class ListView {
 public:
  /// How a picture of the list is dressed as it is made: flipped, or cut to one of its four halves (top, bottom, left
  /// or right, from 0), or neither (-1).
  struct Dress {
    bool flipped = false;
    int half = -1;
  };
  /// The counters that stand for a list: Memory's and Memory Flash's finds of the list, and the item hunt's.
  enum class Counter { Memory, MemoryFlash, Hunt };
  /// The item hunt's counter: centred on the list's middle where it fits, else drawn back inside the middle slot. The
  /// hunt's entries wait there too.
  static constexpr platform::Point kCounterPlace{90, 300};

  /// A list on `table`'s screen layer, whose words and counters come from `texts`.
  ListView(PlayTable& table, const TextTable& texts);
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;
  ~ListView();

  // Making the entries, in list order.
  /// The list area, an invisible rectangle whose x places the slots, centred at height `y`.
  void placeArea(double y);
  /// The next entry's picture, item `id`'s from the scene's atlas, fitted to a slot; the `index`th of the list.
  void addPicture(const platform::TextureAtlas& atlas, const FindList& list, int id, int index, Dress dress);
  /// The next entry's word, in type of `size`.
  void addWord(const std::string& text, double size);
  /// A word for the entry that has a picture already.
  void giveWord(int uiIdx, const std::string& text, double size);
  /// Training's entry: the picture and its silhouette beside it at the same fit, for a word to be given; the `index`th
  /// of the list.
  void addTrainingEntry(const platform::TextureAtlas& atlas, const FindList& list, int id, int index);

  // Where the entries stand.
  /// The entry's word, or picture, stands in slot `slot` of the strip.
  void placeInSlot(int uiIdx, bool words, int slot);
  /// It stands at `at`.
  void placeAt(int uiIdx, bool words, platform::Point at);
  /// It stands as near the middle slot's middle as it can while all of it lies inside the slot, as Express's entry on
  /// show does; where is remembered for the find's flight.
  void placeAlone(int uiIdx, bool words);
  /// Training's entry on show: the picture over its silhouette over its name.
  void showTraining(int uiIdx);
  /// The entry is done: its picture, word and silhouette go out of sight at `x`, the picture undressed.
  void putAway(int uiIdx, double x);
  /// Every entry waits below the stage, as the memorised list does while the help page is up.
  void parkAll();

  // How the entries look.
  void writeWord(int uiIdx, const std::string& text);
  /// The picture shows black, as a silhouette.
  void darken(int uiIdx);
  /// The picture shows in negative, or inverted with its colours turned, as Express shows some.
  void invert(int uiIdx);
  void invertTurned(int uiIdx);
  /// A found picture of a list that flips some turns the right way round.
  void unflip(int uiIdx, bool mirror);
  /// The pictures of the entries don't show, as in the modes whose finds fly to a counter or stay in the scene.
  void hidePictures();

  // Memory's list to memorise.
  /// The unfound entries are laid out large over the scene, words in two columns, pictures in a grid.
  void layOutToMemorise(const FindList& list, bool words);
  /// They are hidden again, beside the counter.
  void hideMemorised();
  /// Where the unfound entries that show stand, in the play layer.
  [[nodiscard]] std::vector<platform::Rect> shownBounds(const FindList& list) const;

  // The counter.
  /// Makes the counter of that kind; Memory Flash's waits hidden until its flashes start, and the item hunt's names
  /// the category of the level's scene.
  void showCounter(Counter kind);
  void revealCounter();
  /// Writes so many found of so many.
  void countFound(int found, int of);
  /// The item hunt's pictures stand where its counter is, for the finds to fly there.
  void gatherAtCounter();

  /// Where a find lands on an entry: its word or picture, at the scale that stands there, turning a whole turn and,
  /// for a picture, to the picture's angle.
  [[nodiscard]] Landing landing(int uiIdx, bool words) const;
  /// Where Express's entry on show stands, and its picture, whose height and scale its find's flight uses.
  [[nodiscard]] platform::Point shownAt() const { return shownAt_; }

  /// The entries' pictures, words and training's silhouettes, in list order; none where an entry has none.
  [[nodiscard]] std::vector<const HOObjects*> pictures() const;
  [[nodiscard]] std::vector<const ExtendTextField*> words() const;
  [[nodiscard]] std::vector<const HOObjects*> silhouettes() const;
  [[nodiscard]] const HOObjects& picture(int uiIdx) const;

  /// The level is over: everything the list showed leaves the display.
  void kill();

 private:
  struct Shown {
    std::unique_ptr<HOObjects> picture;
    std::shared_ptr<ExtendTextField> word;
    std::unique_ptr<HOObjects> silhouette;
  };
  [[nodiscard]] platform::Sprite& layer() const;
  [[nodiscard]] Shown& at(int uiIdx) { return entries_.at(static_cast<std::size_t>(uiIdx)); }
  [[nodiscard]] const Shown& at(int uiIdx) const { return entries_.at(static_cast<std::size_t>(uiIdx)); }
  [[nodiscard]] platform::DisplayObject& shown(int uiIdx, bool words);
  [[nodiscard]] static std::unique_ptr<HOObjects> makePicture(const platform::TextureAtlas& atlas, const FindList& list,
                                                              int id, int index);
  void layOutWords(const FindList& list);
  void layOutPictures(const FindList& list);
  /// What the entries have of one part, in list order.
  template <typename Part>
  [[nodiscard]] std::vector<const typename Part::element_type*> each(Part Shown::*part) const;

  PlayTable& table_;
  const TextTable& texts_;
  std::vector<Shown> entries_;
  std::shared_ptr<platform::Quad> area_;
  std::shared_ptr<ExtendTextField> counter_;
  Counter counterKind_ = Counter::Memory;
  std::string huntCategory_;  ///< What the item hunt's counter asks for.
  platform::Point shownAt_;
};

}  // namespace game
