#include "game/play/HOClassMemory.h"

#include <cmath>

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TextTable.h"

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

std::string foundCounterText(const TextTable& texts, int found, int of) {
  return texts.text("G_memory_itemsfound1") + "\n" + std::to_string(found) + "  " + texts.text("G_memory_itemsfound2") +
         "  " + std::to_string(of);
}

void HOClassMemory::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  itemsFoundText = std::make_shared<ExtendTextField>(kSlotTextWidth, 100, "", kMainFace, 20, kInk);
  itemsFoundText->style.autoScale = true;
  itemsFoundText->centerPivot();
  itemsFoundText->setPosition(kSlotX, 270);
  itemsFoundText->touchable = false;
  registry_._gameS->addChild(itemsFoundText);
  writeCounter();
}

void HOClassMemory::writeCounter() {
  if (itemsFoundText)
    itemsFoundText->setText(
        foundCounterText(*registry_.LanguageXMLList, itemsToFind() - list_.entriesLeft(), itemsToFind()));
}

void HOClassMemory::setListedItems() {
  const bool words = wordList();
  const int entries = list_.entries(words);
  for (int i = 0; i < entries; ++i) {
    const bool found = words ? list_.words()[static_cast<std::size_t>(i)]->itemIsFound
                             : list_.icons()[static_cast<std::size_t>(i)]->itemIsFound;
    if (found) {
      list_.countFoundEntry();
      continue;
    }
    const platform::Point at{170 + 35.0 * i, 325};
    if (words) {
      ExtendTextField& entry = *list_.words()[static_cast<std::size_t>(i)];
      entry.setPosition(at);
      entry.aktif = true;
      entry.placeNumber = i;
    } else {
      HOObjects& icon = *list_.icons()[static_cast<std::size_t>(i)];
      icon.display->setPosition(at);
      icon.displayed = true;
      icon.placeNumber = i;
    }
  }
}

void HOClassMemory::setDisplayedItems() { writeCounter(); }

void HOClassMemory::reload() { writeCounter(); }

void HOClassMemory::setMemoryList(bool showList) {
  const bool words = wordList();
  if (!showList) {
    for (const auto& entry : list_.words()) {
      entry->visible = false;
      entry->setPosition(100, 300);
    }
    for (const auto& icon : list_.icons()) {
      icon->display->visible = false;
      icon->display->setPosition(100, 300);
    }
    return;
  }
  if (words) {
    const int count = static_cast<int>(list_.words().size());
    for (int i = 0; i < count; ++i) {
      ExtendTextField& entry = *list_.words()[static_cast<std::size_t>(i)];
      if (entry.itemIsFound) continue;
      entry.style.color = kInk;
      const bool lastAlone = i == count - 1 && i % 2 == 0;
      entry.setPosition(400 + 200.0 * (i % 2) + (lastAlone ? 100 : 0), 200 + 50.0 * (i / 2) + (count < 7 ? 30 : 0));
      entry.visible = true;
      entry.aktif = true;
      entry.placeNumber = i;
      registry_._gameS->addChild(list_.words()[static_cast<std::size_t>(i)]);
    }
    return;
  }
  const GridRow& grid = gridFor(static_cast<int>(list_.icons().size()));
  int shown = 0;
  for (std::size_t i = 0; i < list_.icons().size(); ++i) {
    HOObjects& icon = *list_.icons()[i];
    if (icon.itemIsFound) continue;
    const int column = shown % grid.perRow, row = shown / grid.perRow;
    platform::Sprite& picture = *icon.display;
    if (picture.width() > 150 || picture.height() > 80) picture.setScale(0.6);
    picture.setPosition(grid.left + grid.step * column + grid.rowShift * row, grid.top + grid.rowStep * row);
    picture.visible = true;
    icon.displayed = true;
    icon.placeNumber = static_cast<int>(i);
    registry_._gameS->addChild(icon.display);
    ++shown;
  }
}

std::vector<platform::Rect> HOClassMemory::memoryListBounds() const {
  std::vector<platform::Rect> shown;
  for (const auto& entry : list_.words()) {
    if (entry->visible && !entry->itemIsFound) shown.push_back(entry->transform().apply(entry->textBounds()));
  }
  for (const auto& icon : list_.icons()) {
    if (icon->display->visible && !icon->itemIsFound) shown.push_back(icon->display->bounds());
  }
  return shown;
}

void HOClassMemory::moveDisplayItems() {
  for (const auto& entry : list_.words()) entry->setPosition(300, 1500);
  for (const auto& icon : list_.icons()) icon->display->setPosition(300, 1500);
}

void HOClassMemory::Kill() {
  HOClass::Kill();
  if (itemsFoundText) itemsFoundText->removeFromParent();
  itemsFoundText.reset();
}

}  // namespace game
