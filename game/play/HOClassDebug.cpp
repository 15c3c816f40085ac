#include "game/play/HOClassDebug.h"

#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/SoundAsset.h"

namespace game {

namespace {

/// The list area's middle; where a done entry goes, out of sight; the type of an entry's name.
constexpr double kListY = 300, kDoneX = -100, kNameSize = 28;

/// The name as training shows it: the first letter, and the first after a blank, in capitals.
std::string trainingName(const std::string& word) {
  std::string name = singularLabel(word);
  if (const auto blank = name.find(' '); blank != std::string::npos && blank + 1 < name.size()) {
    name[blank + 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[blank + 1])));
  }
  return name;
}

}  // namespace

void HOClassDebug::initUIObjects(const platform::TextureAtlas& atlas, FindMode /*findMode*/, GameMode /*gameMode*/) {
  listView().placeArea(kListY);
  for (int index = 0; index < static_cast<int>(findList().listed().size()); ++index) {
    const int id = findList().listed()[static_cast<std::size_t>(index)];
    listView().addTrainingEntry(atlas, findList(), id, index);
    findList().addPicture(id);
    giveWord(index, trainingName(groupWord(id)), kNameSize);
  }
  setListedItems();
}

void HOClassDebug::show(int uiIdx) {
  listView().showTraining(uiIdx);
  findList().placeEntry(uiIdx, 0, false);
  findList().showEntry(uiIdx, true, 0);
}

void HOClassDebug::setListedItems() {
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    if (!findList().entry(ui).found) return show(ui);
  }
}

void HOClassDebug::setDisplayedItems() {
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    if (findList().waiting(ui, false)) return show(ui);
  }
}

void HOClassDebug::touchItem(const ItemTouch& touch) {
  if (!touch.began) return;
  const int id = touch.id;
  if (findList().foundCount() >= itemsToFind() || !findList().sought(id)) return;
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    const FindList::Entry& entry = findList().entry(ui);
    if (entry.id != id) continue;
    if (entry.pictureShown && !entry.found) {
      getCorrectItem(id, ui);
      parts().sounds.playSFX("right_click");
    } else {
      wrongTap();
    }
    return;
  }
}

void HOClassDebug::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  findList().flightStarted(targetID);
  presenter().swell(targetID, [this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
}

void HOClassDebug::removeItem(int targetIdx, int uiIdx) {
  putAwayEntry(uiIdx, kDoneX);
  settleBack(targetIdx);
  const int left = findList().entryDone();
  findList().flightLanded(targetIdx);
  if (left > 0) return setDisplayedItems();
  levelPassed.emit();
}

void HOClassDebug::revealItem() {
  // Training's list is read by its pictures, whatever its entries show beside them.
  if (chooseRevealed(findList().hintCandidates(false))) tweenRevealedItem(findList().revealedIdx());
}

}  // namespace game
