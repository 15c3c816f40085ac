#include "game/play/HOClassDebug.h"

#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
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
  list_.placeListArea(*registry_._gameS, 300);
  for (std::size_t i = 0; i < list_.listedItemAr.size(); ++i) {
    const int id = list_.listedItemAr[i];
    const platform::Texture picture = atlas.getTexture(list_.at(id).fileName);
    const double y = 100 + 70.0 * static_cast<double>(i);
    auto icon = std::make_unique<HOObjects>(picture, groupWord(id), list_.at(id).type, id, kIconMakeX, y, nullptr);
    auto silhouette =
        std::make_unique<HOObjects>(picture, groupWord(id), list_.at(id).type, id, kIconMakeX, y, nullptr);
    silhouette->image->color = platform::kBlack;
    // The silhouette is the same picture, so it takes the picture's fit: measuring it by the picture once that is
    // fitted would leave it at its full size.
    platform::Sprite& shown = *icon->display;
    fitInSlot(shown);
    silhouette->display->scaleX = shown.scaleX;
    silhouette->display->scaleY = shown.scaleY;
    shown.touchable = silhouette->display->touchable = false;
    registry_._gameS->addChild(icon->display);
    registry_._gameS->addChild(silhouette->display);
    list_.itemUIAr.push_back(std::move(icon));
    itemUIAr2.push_back(std::move(silhouette));
    auto name = listWord(trainingName(groupWord(id)), 28);
    name->idx = id;
    name->setPosition(100, -300);
    registry_._gameS->addChild(name);
    list_.itemTextUIAr.push_back(std::move(name));
  }
  setListedItems();
}

void HOClassDebug::show(int uiIdx) {
  HOObjects& icon = *list_.itemUIAr[static_cast<std::size_t>(uiIdx)];
  HOObjects& silhouette = *itemUIAr2[static_cast<std::size_t>(uiIdx)];
  ExtendTextField& name = *list_.itemTextUIAr[static_cast<std::size_t>(uiIdx)];
  icon.display->setPosition(kSlotX, 150);
  silhouette.display->setPosition(kSlotX, 270);
  name.setPosition(kSlotX, 390);
  icon.displayed = silhouette.displayed = true;
  name.aktif = true;
  icon.placeNumber = silhouette.placeNumber = name.placeNumber = 0;
  list_.occupiedPlace[0] = true;
  itemDebugCount = uiIdx;
}

void HOClassDebug::setListedItems() {
  for (std::size_t ui = 0; ui < list_.itemUIAr.size(); ++ui) {
    if (!list_.itemUIAr[ui]->itemIsFound) return show(static_cast<int>(ui));
  }
}

void HOClassDebug::setDisplayedItems() {
  for (std::size_t ui = 0; ui < list_.itemUIAr.size(); ++ui) {
    if (!list_.itemUIAr[ui]->itemIsFound && !list_.itemUIAr[ui]->displayed) return show(static_cast<int>(ui));
  }
}

void HOClassDebug::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (!event.getTouch(platform::TouchPhase::Began)) return;
  if (list_.itemFoundCount >= list_.maxItems || !tapped.listed || tapped.found) return;
  for (std::size_t ui = 0; ui < list_.itemUIAr.size(); ++ui) {
    if (list_.itemUIAr[ui]->itemIdx != tapped.itemIdx) continue;
    if (list_.itemUIAr[ui]->displayed && !list_.itemUIAr[ui]->itemIsFound) {
      getCorrectItem(tapped.itemIdx, static_cast<int>(ui));
      registry_._soundAsset->playSFX("right_click");
    } else {
      onMissClick();
      registry_._soundAsset->playSFX("wrong_click");
    }
    return;
  }
}

void HOClassDebug::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  HOObjects& found = item(targetID);
  platform::killTweensOf(*found.display);
  found.onTween = true;
  list_.itemTweening = true;
  platform::tween(scope_, *found.display, 0.4s)
      .scale(1.4)
      .ease(platform::Ease::ElasticOut)
      .onComplete([this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
}

void HOClassDebug::removeItem(int targetIdx, int uiIdx) {
  list_.itemUIAr[static_cast<std::size_t>(uiIdx)]->display->x = -100;
  itemUIAr2[static_cast<std::size_t>(uiIdx)]->display->x = -100;
  list_.itemTextUIAr[static_cast<std::size_t>(uiIdx)]->x = -100;
  list_.occupiedPlace[0] = false;
  settleBack(item(targetIdx));
  --list_.totalItems;
  list_.itemTweening = false;
  if (list_.totalItems > 0) return setDisplayedItems();
  levelPassed.emit();
}

void HOClassDebug::revealItem() {
  std::vector<int> candidates;
  for (const auto& icon : list_.itemUIAr) {
    if (icon->displayed && !icon->itemIsFound) candidates.push_back(icon->itemIdx);
  }
  if (chooseRevealed(candidates)) tweenRevealedItem(list_.revealedIdx);
}

void HOClassDebug::Kill() {
  for (const auto& silhouette : itemUIAr2) silhouette->Kill();
  itemUIAr2.clear();
  HOClass::Kill();
}

}  // namespace game
