/*
 * Runs a level whose find list is laid out large to be memorised and then hidden, leaving a
 * counter of the finds. setMemoryList makes both switches, and touches stay as HOClass handles
 * them.
 */
#include "game/play/HOClassMemory.h"

namespace game {

void HOClassMemory::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  listView().showCounter(ListView::Counter::Memory);
  countFound();
}

void HOClassMemory::setListedItems() {
  const bool words = wordList();
  const int entries = findList().entries(words);
  for (int i = 0; i < entries; ++i) {
    if (findList().entry(i).found) {
      // A found entry is only counted and takes no place, while the others keep theirs: entry 2
      // stands at x 240 whether or not entry 1 was found.
      findList().countFoundEntry();
      continue;
    }
    listView().placeAt(i, words, {170 + 35.0 * i, 325});
    findList().showEntry(i, words, i);
  }
}

void HOClassMemory::setDisplayedItems() { countFound(); }

void HOClassMemory::setMemoryList(bool showList) {
  if (!showList) return listView().hideMemorised();
  const bool words = wordList();
  for (int i = 0, count = findList().entries(words); i < count; ++i) {
    if (!findList().entry(i).found) findList().showEntry(i, words, i);
  }
  listView().layOutToMemorise(findList(), words);
}

std::vector<platform::Rect> HOClassMemory::memoryListBounds() const { return listView().shownBounds(findList()); }

void HOClassMemory::moveDisplayItems() { listView().parkAll(); }

}  // namespace game
