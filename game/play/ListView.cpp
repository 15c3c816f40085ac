/*
 * Holds the entries of the find list and moves their pictures, words and silhouettes about the
 * screen layer. The add methods append entries, and an entry's position in `entries_` is the
 * `uiIdx` that the other methods take, so entries have to be made in the order of the `FindList`.
 * They stay where they were made until a placing method moves them. The counter is made by
 * `showCounter` and written by `countFound`. `kill` takes everything off the display and empties
 * the list, after which any `uiIdx` throws.
 */
#include "game/play/ListView.h"

#include <array>
#include <numbers>

#include "game/model/ConstClass.h"
#include "game/play/FindList.h"
#include "game/play/HOObjects.h"
#include "game/play/ListSlots.h"
#include "game/play/PlayTable.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TextTable.h"
#include "platform/display/Filter.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"

namespace game {
namespace {

using platform::Point;

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr platform::Color kInk = 0x381B0E;

/// The list area, an invisible rectangle whose x places the slots.
constexpr double kListWidth = 150, kListHeight = 400, kListX = 100;
/// Where the entries are made, and wait until they stand somewhere: pictures left of the stage, one below the other,
/// words above it.
constexpr double kMadeTop = 100, kMadeStep = 70;
constexpr Point kWordMade{100, -300};
/// Where every entry waits while the help page is up, and where the memorised ones hide.
constexpr Point kParked{300, 1500}, kMemorisedHidden{100, 300};
/// Training's entry on show: the picture, its silhouette and its name, one below the other.
constexpr double kTrainingPictureY = 150, kTrainingSilhouetteY = 270, kTrainingNameY = 390;
/// Express's entry on show stands in the middle of the list area, drawn back as far as it must be to stay inside the
/// strip's middle slot: a large picture or a long name there would cross the slot's lower and right edges.
constexpr Point kShown{100, 300};
// Slot 1 is centred at (90, 270), so `kShown` lies right of and below its middle. A picture 102 by
// 92, centred on its position, would cover x 49 to 151 and y 254 to 346 there; the room ends at
// 141 and 316, so it is drawn back by 10 and 30 to (90, 270).
constexpr int kShownSlot = 1;
constexpr double kCounterY = 270;

/// The texture corners of the four halves of a half-baked picture: top left and bottom right of the top, the bottom,
/// the left and the right half.
constexpr std::array<std::array<Point, 2>, 4> kHalves = {{
    {{{0, 0}, {1, 0.5}}},
    {{{0, 0.5}, {1, 1}}},
    {{{0, 0}, {0.5, 1}}},
    {{{0.5, 0}, {1, 1}}},
}};

/// Where each of the unfound pictures goes while they are memorised: the grid for the list's length.
struct GridRow {
  int count;
  int perRow;
  double left, step, rowShift, top, rowStep;
};
// Rows have to stay in rising order of count, as `gridFor` takes the first that is large enough.
// With five pictures the first row stands at x 360, 510 and 660, and the shift of 75, half a step,
// centres the other two beneath at 435 and 585.
constexpr GridRow kGrids[] = {
    // count per row  left  step  shift  top  row step
    {5, 3, 360, 150, 75, 210, 150},
    {6, 3, 360, 150, 0, 210, 150},
    {7, 4, 310, 130, 75, 210, 130},
    {8, 4, 310, 130, 0, 210, 130},
};

// A list of three gets the grid for five. One longer than eight gets the last grid, whose rows
// simply go on downwards.
const GridRow& gridFor(int count) {
  for (const GridRow& row : kGrids) {
    if (row.count >= count) return row;
  }
  return kGrids[std::size(kGrids) - 1];
}

}  // namespace

ListView::ListView(PlayTable& table, const TextTable& texts) : table_(table), texts_(texts) {}

// Defined here because destroying the entries needs the whole of `HOObjects`, which the header
// only declares.
ListView::~ListView() = default;

platform::Sprite& ListView::layer() const { return table_.screenLayer(); }

// The entry must have the part asked for: neither pointer is checked.
platform::DisplayObject& ListView::shown(int uiIdx, bool words) {
  if (words) return *at(uiIdx).word;
  return at(uiIdx).picture->display();
}

// ---- Making the entries

void ListView::placeArea(double y) {
  area_ = std::make_shared<platform::Quad>(kListWidth, kListHeight);
  area_->centerPivot();
  area_->setPosition(kListX, y);
  area_->alpha = 0;
  area_->touchable = false;
  layer().addChild(area_);
}

std::unique_ptr<HOObjects> ListView::makePicture(const platform::TextureAtlas& atlas, const FindList& list, int id,
                                                 int index) {
  const Item& item = list.at(id);
  return std::make_unique<HOObjects>(atlas.getTexture(item.fileName), item.word, item.type, id, kIconMakeX,
                                     kMadeTop + kMadeStep * index, nullptr);
}

void ListView::addPicture(const platform::TextureAtlas& atlas, const FindList& list, int id, int index, Dress dress) {
  auto icon = makePicture(atlas, list, id, index);
  platform::Sprite& shown = icon->display();
  if (list.at(id).fileName == "chopsticks,nm") shown.rotation = 90 * (std::numbers::pi / 180);
  fitInSlot(shown);
  // Flipped only after the fit, since `fitInSlot` sets both scales from `scaleY` and would lose
  // the minus sign.
  if (dress.flipped) shown.scaleX = -shown.scaleX;
  // A negative half leaves the picture whole; one above 3 makes `at` throw.
  if (dress.half >= 0) {
    const auto& corners = kHalves.at(static_cast<std::size_t>(dress.half));
    icon->cropTo(corners[0], corners[1]);
  }
  icon->showIn(layer());
  shown.touchable = false;
  entries_.push_back({.picture = std::move(icon)});
}

void ListView::addWord(const std::string& text, double size) {
  entries_.emplace_back();
  giveWord(static_cast<int>(entries_.size()) - 1, text, size);
}

void ListView::giveWord(int uiIdx, const std::string& text, double size) {
  auto word = listWord(text, size);
  word->setPosition(kWordMade);
  layer().addChild(word);
  at(uiIdx).word = std::move(word);
}

// The entry has no word yet. `giveWord` has to add one before `showTraining`, which uses all three
// parts unchecked.
void ListView::addTrainingEntry(const platform::TextureAtlas& atlas, const FindList& list, int id, int index) {
  auto icon = makePicture(atlas, list, id, index);
  auto silhouette = makePicture(atlas, list, id, index);
  silhouette->image().color = platform::kBlack;
  // The silhouette is the same picture, so it takes the picture's fit: measuring it by the picture once that is
  // fitted would leave it at its full size.
  platform::Sprite& shown = icon->display();
  fitInSlot(shown);
  silhouette->display().scaleX = shown.scaleX;
  silhouette->display().scaleY = shown.scaleY;
  shown.touchable = silhouette->display().touchable = false;
  icon->showIn(layer());
  silhouette->showIn(layer());
  entries_.push_back({.picture = std::move(icon), .silhouette = std::move(silhouette)});
}

// ---- Where the entries stand

void ListView::placeInSlot(int uiIdx, bool words, int slot) { shown(uiIdx, words).setPosition(kSlotX, slotY(slot)); }

void ListView::placeAt(int uiIdx, bool words, Point at) { shown(uiIdx, words).setPosition(at); }

void ListView::placeAlone(int uiIdx, bool words) {
  platform::DisplayObject& entry = shown(uiIdx, words);
  placeNearestInSlot(entry, kShown, kShownSlot);
  // Read back from the entry, as the placing may have moved it away from `kShown`.
  shownAt_ = entry.position();
}

void ListView::showTraining(int uiIdx) {
  Shown& entry = at(uiIdx);
  entry.picture->display().setPosition(kSlotX, kTrainingPictureY);
  entry.silhouette->display().setPosition(kSlotX, kTrainingSilhouetteY);
  entry.word->setPosition(kSlotX, kTrainingNameY);
}

// Only x changes, so each part keeps its height. Clearing the filters undoes `invert` and
// `invertTurned`, and white undoes `darken`.
void ListView::putAway(int uiIdx, double x) {
  Shown& entry = at(uiIdx);
  if (entry.picture) {
    entry.picture->image().filters.clear();
    entry.picture->image().color = platform::kWhite;
    entry.picture->display().x = x;
  }
  if (entry.silhouette) entry.silhouette->display().x = x;
  if (entry.word) entry.word->x = x;
}

void ListView::parkAll() {
  for (Shown& entry : entries_) {
    if (entry.word) entry.word->setPosition(kParked);
    if (entry.picture) entry.picture->display().setPosition(kParked);
  }
}

// ---- How the entries look

void ListView::writeWord(int uiIdx, const std::string& text) { at(uiIdx).word->setText(text); }

void ListView::darken(int uiIdx) { at(uiIdx).picture->image().color = platform::kBlack; }

// Assigning replaces the filters already there, so this and `invertTurned` don't add up.
void ListView::invert(int uiIdx) { at(uiIdx).picture->image().filters = {platform::ColorMatrix{}.inverted()}; }

void ListView::invertTurned(int uiIdx) {
  at(uiIdx).picture->image().filters = {platform::ColorMatrix{}.inverted().saturated(-0.5).hueTurned(1)};
}

void ListView::unflip(int uiIdx, bool mirror) {
  platform::Sprite& icon = at(uiIdx).picture->display();
  // Without `mirror` only a flipped picture turns: -0.8 becomes 0.8, and 0.8 stays. With `mirror`
  // the sign changes either way, so a second call would turn the picture back.
  if (icon.scaleX < 0 || mirror) icon.scaleX = -icon.scaleX;
}

// This hides the image inside the picture, not its `display()`, whose own flag is the one that
// `shownBounds` tests.
void ListView::hidePictures() {
  for (Shown& entry : entries_) {
    if (entry.picture) entry.picture->image().visible = false;
  }
}

// ---- Memory's list to memorise

void ListView::layOutToMemorise(const FindList& list, bool words) {
  if (words) return layOutWords(list);
  layOutPictures(list);
}

void ListView::layOutWords(const FindList& list) {
  const int count = list.entries(true);
  for (int i = 0; i < count; ++i) {
    if (list.entry(i).found) continue;
    ExtendTextField& entry = *at(i).word;
    entry.style.color = kInk;
    // A last word without a partner is centred between the columns at 400 and 600. Of five words,
    // index 4 goes to x 500 and y 200 + 100 + 30 = 330. Places go by list index, so found words
    // leave gaps.
    const bool lastAlone = i == count - 1 && i % 2 == 0;
    entry.setPosition(400 + 200.0 * (i % 2) + (lastAlone ? 100 : 0), 200 + 50.0 * (i / 2) + (count < 7 ? 30 : 0));
    entry.visible = true;
    layer().addChild(at(i).word);
  }
}

void ListView::layOutPictures(const FindList& list) {
  const int count = list.entries(false);
  const GridRow& grid = gridFor(count);
  // Counts only the unfound pictures, so they close up where words would leave gaps. The grid
  // still goes by the whole list's length. In the grid for five, the fifth one shown has column 1
  // and row 1, so it stands at x 360 + 150 + 75 = 585 and y 210 + 150 = 360.
  int shown = 0;
  for (int i = 0; i < count; ++i) {
    if (list.entry(i).found) continue;
    HOObjects& icon = *at(i).picture;
    const int column = shown % grid.perRow, row = shown / grid.perRow;
    platform::Sprite& shownIcon = icon.display();
    // This replaces the scale from the slot fit instead of multiplying it.
    if (shownIcon.width() > 150 || shownIcon.height() > 80) shownIcon.setScale(0.6);
    shownIcon.setPosition(grid.left + grid.step * column + grid.rowShift * row, grid.top + grid.rowStep * row);
    shownIcon.visible = true;
    icon.showIn(layer());
    ++shown;
  }
}

void ListView::hideMemorised() {
  const auto hide = [](platform::DisplayObject& hidden) {
    hidden.visible = false;
    hidden.setPosition(kMemorisedHidden);
  };
  for (Shown& entry : entries_) {
    if (entry.word) hide(*entry.word);
    if (entry.picture) hide(entry.picture->display());
  }
}

// All words come before all pictures, so a place in the result is not a `uiIdx`. Words are
// measured by their text, since the field around them can be larger.
std::vector<platform::Rect> ListView::shownBounds(const FindList& list) const {
  std::vector<platform::Rect> shown;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const ExtendTextField* text = entries_[i].word.get();
    if (text && text->visible && !list.entry(static_cast<int>(i)).found) {
      shown.push_back(text->transform().apply(text->textBounds()));
    }
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const platform::Sprite* icon = entries_[i].picture ? &entries_[i].picture->display() : nullptr;
    if (icon && icon->visible && !list.entry(static_cast<int>(i)).found) shown.push_back(icon->bounds());
  }
  return shown;
}

// ---- The counter

void ListView::showCounter(Counter kind) {
  counterKind_ = kind;
  switch (kind) {
    case Counter::Memory:
      counter_ = std::make_shared<ExtendTextField>(kSlotTextWidth, 100, "", kMainFace, 20, kInk);
      break;
    case Counter::MemoryFlash:
      counter_ = std::make_shared<ExtendTextField>(kSlotTextWidth, 200, "", kMainFace, 25, kInk);
      break;
    case Counter::Hunt:
      counter_ = std::make_shared<ExtendTextField>(kSlotTextWidth, 150, "", kMainFace, 23, kInk);
      // Scene indexes count from 0 and the text keys from 1: scene 0 reads "G_HO_Special_1".
      huntCategory_ = texts_.text("G_HO_Special_" + std::to_string(table_.sceneIndex() + 1));
      break;
  }
  counter_->style.autoScale = true;
  counter_->centerPivot();
  // The hunt's counter gets its place in `countFound`, because that depends on how large the
  // written text is.
  if (kind != Counter::Hunt) counter_->setPosition(kSlotX, kCounterY);
  counter_->touchable = false;
  counter_->visible = kind != Counter::MemoryFlash;
  layer().addChild(counter_);
}

void ListView::revealCounter() {
  if (counter_) counter_->visible = true;
}

// Does nothing in a mode without a counter.
void ListView::countFound(int found, int of) {
  if (!counter_) return;
  const TextTable& texts = texts_;
  if (counterKind_ != Counter::Hunt) {
    counter_->setText(texts.text("G_memory_itemsfound1") + "\n" + std::to_string(found) + "  " +
                      texts.text("G_memory_itemsfound2") + "  " + std::to_string(of));
    return;
  }
  counter_->setText("Find " + huntCategory_ + "\n" + std::to_string(found) + "  OF  " + std::to_string(of));
  // Placed afresh from `kCounterPlace` after each change of text, so earlier shifts don't add up.
  placeNearestInSlot(*counter_, kCounterPlace, 1);
}

// Needs a counter, and for the hunt a `countFound` before it, since that is what gives the counter
// its place. The pictures don't follow if the counter moves later.
void ListView::gatherAtCounter() {
  for (Shown& entry : entries_) {
    if (entry.picture) entry.picture->display().setPosition(counter_->position());
  }
}

// ---- What the flights and the tests read

Landing ListView::landing(int uiIdx, bool words) const {
  const Shown& entry = at(uiIdx);
  if (words) return {entry.word->position(), {entry.word->scaleX, entry.word->scaleY}, kFullTurn};
  const platform::Sprite& icon = entry.picture->display();
  // The turn is added to the picture's own angle, so a flight that starts upright ends exactly at
  // that angle. The scale keeps its sign, and with it a flip.
  return {icon.position(), {icon.scaleX, icon.scaleY}, kFullTurn + icon.rotation};
}

const HOObjects& ListView::picture(int uiIdx) const { return *at(uiIdx).picture; }

// Entries without the part are skipped: if only entries 0 and 2 have words, the result has two
// items and the second belongs to entry 2. The pointers are borrowed and end with the entries in
// `kill`.
template <typename Part>
std::vector<const typename Part::element_type*> ListView::each(Part Shown::*part) const {
  std::vector<const typename Part::element_type*> shown;
  for (const Shown& entry : entries_) {
    if (const Part& held = entry.*part) shown.push_back(held.get());
  }
  return shown;
}

std::vector<const HOObjects*> ListView::pictures() const { return each(&Shown::picture); }

std::vector<const ExtendTextField*> ListView::words() const { return each(&Shown::word); }

std::vector<const HOObjects*> ListView::silhouettes() const { return each(&Shown::silhouette); }

// The parts leave the display before the list lets go of them. Each is checked, as modes fill
// different ones, and a second call finds nothing left to do.
void ListView::kill() {
  for (const Shown& entry : entries_) {
    if (entry.silhouette) entry.silhouette->Kill();
  }
  for (const Shown& entry : entries_) {
    if (!entry.picture) continue;
    entry.picture->image().filters.clear();
    entry.picture->Kill();
  }
  for (const Shown& entry : entries_) {
    if (entry.word) entry.word->removeFromParent();
  }
  if (area_) area_->removeFromParent();
  if (counter_) counter_->removeFromParent();
  entries_.clear();
  area_.reset();
  counter_.reset();
}

}  // namespace game
