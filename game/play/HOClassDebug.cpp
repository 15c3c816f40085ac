#include "game/play/HOClassDebug.h"

#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/SoundAsset.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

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
  findList().placeListArea(parts().layer, 300);
  for (std::size_t i = 0; i < findList().listed().size(); ++i) {
    const int id = findList().listed()[i];
    const platform::Texture picture = atlas.getTexture(findList().at(id).fileName);
    const double y = 100 + 70.0 * static_cast<double>(i);
    auto icon = std::make_unique<HOObjects>(picture, groupWord(id), item(id).type(), id, kIconMakeX, y, nullptr);
    auto silhouette = std::make_unique<HOObjects>(picture, groupWord(id), item(id).type(), id, kIconMakeX, y, nullptr);
    silhouette->image().color = platform::kBlack;
    // The silhouette is the same picture, so it takes the picture's fit: measuring it by the picture once that is
    // fitted would leave it at its full size.
    platform::Sprite& shown = icon->display();
    fitInSlot(shown);
    silhouette->display().scaleX = shown.scaleX;
    silhouette->display().scaleY = shown.scaleY;
    shown.touchable = silhouette->display().touchable = false;
    icon->showIn(parts().layer);
    silhouette->showIn(parts().layer);
    auto name = listWord(trainingName(groupWord(id)), 28);
    name->setPosition(100, -300);
    parts().layer.addChild(name);
    findList().addEntry(id, std::move(icon), std::move(name), std::move(silhouette));
  }
  setListedItems();
}

void HOClassDebug::show(int uiIdx) {
  picture(uiIdx).display().setPosition(kSlotX, 150);
  silhouette(uiIdx).display().setPosition(kSlotX, 270);
  word(uiIdx).setPosition(kSlotX, 390);
  findList().showEntry(uiIdx, false, 0);
  findList().showEntry(uiIdx, true, 0);
  findList().takeSlot(0);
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

void HOClassDebug::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (!event.getTouch(platform::TouchPhase::Began)) return;
  if (findList().foundCount() >= itemsToFind() || !findList().sought(tapped.id())) return;
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    const FindList::Entry& entry = findList().entry(ui);
    if (entry.id != tapped.id()) continue;
    if (entry.pictureShown && !entry.found) {
      getCorrectItem(tapped.id(), ui);
      parts().sounds.playSFX("right_click");
    } else {
      onMissClick();
      parts().sounds.playSFX("wrong_click");
    }
    return;
  }
}

void HOClassDebug::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  HOObjects& found = item(targetID);
  platform::killTweensOf(found.display());
  findList().flightStarted(targetID);
  platform::tween(scope(), found.display(), 0.4s)
      .scale(1.4)
      .ease(platform::Ease::ElasticOut)
      .onComplete([this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
}

void HOClassDebug::removeItem(int targetIdx, int uiIdx) {
  picture(uiIdx).display().x = -100;
  silhouette(uiIdx).display().x = -100;
  word(uiIdx).x = -100;
  findList().freeSlot(0);
  settleBack(item(targetIdx));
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
