#include "game/play/HOClassMemory.h"

#include <cmath>

#include "game/runtime/ExtendTextField.h"

namespace game {
namespace {

constexpr platform::Color kInk = 0x381B0E;

/// Where each of the unfound pictures goes while they are memorised: the grid for the list's length.
struct GridRow {
  int count;
  int perRow;
  double left, step, rowShift, top, rowStep;
};
constexpr GridRow kGrids[] = {
    // count per row  left  step  shift  top  row step
    {5, 3, 360, 150, 75, 210, 150},
    {6, 3, 360, 150, 0, 210, 150},
    {7, 4, 310, 130, 75, 210, 130},
    {8, 4, 310, 130, 0, 210, 130},
};

const GridRow& gridFor(int count) {
  for (const GridRow& row : kGrids) {
    if (row.count >= count) return row;
  }
  return kGrids[std::size(kGrids) - 1];
}

}  // namespace

void HOClassMemory::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  itemsFoundText = std::make_shared<ExtendTextField>(kSlotTextWidth, 100, "", kMainFace, 20, kInk);
  itemsFoundText->style.autoScale = true;
  itemsFoundText->centerPivot();
  itemsFoundText->setPosition(kSlotX, 270);
  itemsFoundText->touchable = false;
  parts().layer.addChild(itemsFoundText);
  writeFoundCounter(itemsFoundText.get());
}

void HOClassMemory::setListedItems() {
  const bool words = wordList();
  const int entries = findList().entries(words);
  for (int i = 0; i < entries; ++i) {
    if (findList().entry(i).found) {
      findList().countFoundEntry();
      continue;
    }
    const platform::Point at{170 + 35.0 * i, 325};
    if (words) {
      word(i).setPosition(at);
    } else {
      picture(i).display().setPosition(at);
    }
    findList().showEntry(i, words, i);
  }
}

void HOClassMemory::setDisplayedItems() { writeFoundCounter(itemsFoundText.get()); }

void HOClassMemory::setMemoryList(bool showList) {
  const bool words = wordList();
  if (!showList) {
    const auto hide = [](platform::DisplayObject& hidden) {
      hidden.visible = false;
      hidden.setPosition(100, 300);
    };
    for (const FindList::Entry& entry : findList().listEntries()) {
      if (entry.word) hide(*entry.word);
      if (entry.picture) hide(entry.picture->display());
    }
    return;
  }
  if (words) {
    const int count = findList().entries(true);
    for (int i = 0; i < count; ++i) {
      if (findList().entry(i).found) continue;
      ExtendTextField& entry = word(i);
      entry.style.color = kInk;
      const bool lastAlone = i == count - 1 && i % 2 == 0;
      entry.setPosition(400 + 200.0 * (i % 2) + (lastAlone ? 100 : 0), 200 + 50.0 * (i / 2) + (count < 7 ? 30 : 0));
      entry.visible = true;
      findList().showEntry(i, true, i);
      parts().layer.addChild(findList().entry(i).word);
    }
    return;
  }
  const int count = findList().entries(false);
  const GridRow& grid = gridFor(count);
  int shown = 0;
  for (int i = 0; i < count; ++i) {
    if (findList().entry(i).found) continue;
    HOObjects& icon = picture(i);
    const int column = shown % grid.perRow, row = shown / grid.perRow;
    platform::Sprite& shownIcon = icon.display();
    if (shownIcon.width() > 150 || shownIcon.height() > 80) shownIcon.setScale(0.6);
    shownIcon.setPosition(grid.left + grid.step * column + grid.rowShift * row, grid.top + grid.rowStep * row);
    shownIcon.visible = true;
    findList().showEntry(i, false, i);
    icon.showIn(parts().layer);
    ++shown;
  }
}

std::vector<platform::Rect> HOClassMemory::memoryListBounds() const {
  std::vector<platform::Rect> shown;
  for (const FindList::Entry& entry : findList().listEntries()) {
    const ExtendTextField* text = entry.word.get();
    if (text && text->visible && !entry.found) shown.push_back(text->transform().apply(text->textBounds()));
  }
  for (const FindList::Entry& entry : findList().listEntries()) {
    const platform::Sprite* icon = entry.picture ? &entry.picture->display() : nullptr;
    if (icon && icon->visible && !entry.found) shown.push_back(icon->bounds());
  }
  return shown;
}

void HOClassMemory::moveDisplayItems() {
  for (const FindList::Entry& entry : findList().listEntries()) {
    if (entry.word) entry.word->setPosition(300, 1500);
    if (entry.picture) entry.picture->display().setPosition(300, 1500);
  }
}

void HOClassMemory::Kill() {
  HOClass::Kill();
  if (itemsFoundText) itemsFoundText->removeFromParent();
  itemsFoundText.reset();
}

}  // namespace game
