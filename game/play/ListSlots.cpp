/*
 * Places and sizes list entries for the strip's slots. Pictures are scaled by `fitInSlot`, while
 * words made by `listWord` shrink their own type. `placeNearestInSlot` only moves an entry, so the
 * fitting has to come first.
 */
#include "game/play/ListSlots.h"

#include <algorithm>

#include "game/model/ConstClass.h"
#include "game/runtime/ExtendTextField.h"
#include "platform/display/TextField.h"

namespace game {
namespace {

constexpr double kSlotTop = 150, kSlotStep = 120;

}  // namespace

// Slots count from 0, so the three are centred at y 150, 270 and 390.
double slotY(int slot) { return kSlotTop + kSlotStep * slot; }

std::shared_ptr<ExtendTextField> listWord(const std::string& words, double size) {
  auto entry =
      std::make_shared<ExtendTextField>(kSlotTextWidth, kSlotHeight - 14, words, kMainFace, size, platform::kBlack);
  entry->style.autoScale = true;
  entry->centerPivot();
  entry->touchable = false;
  return entry;
}

// A picture 204 wide and 92 high is halved: 102 / 204 is the smallest share. Both axes get one
// scale, taken from `scaleY`, so a flip has to be applied afterwards.
void fitInSlot(platform::DisplayObject& picture) {
  const double width = picture.width(), height = picture.height();
  const double shrink = std::min({1.0, kSlotPictureWidth / width, kSlotPictureHeight / height});
  if (shrink < 1) picture.setScale(picture.scaleY * shrink);
}

void placeNearestInSlot(platform::DisplayObject& entry, platform::Point wanted, int slot) {
  // The room that a fitted picture is given: clear of the frame's bead and of the shadow inside it.
  constexpr double kMargin = (kSlotWidth - kSlotPictureWidth) / 2;
  // The margin is 6, so slot 1 leaves x 39 to 141 and y 224 to 316.
  const double left = kSlotX - kSlotWidth / 2 + kMargin, right = kSlotX + kSlotWidth / 2 - kMargin;
  const double top = slotY(slot) - kSlotHeight / 2 + kMargin, bottom = slotY(slot) + kSlotHeight / 2 - kMargin;
  // Set first, because the extent below is measured where the entry stands.
  entry.setPosition(wanted);
  const auto* words = dynamic_cast<const platform::TextField*>(&entry);
  const platform::Rect shown = words ? words->transform().apply(words->textBounds()) : entry.bounds();
  const auto into = [](double low, double high, double from, double to) {
    if (low < from) return from - low;
    return high > to ? to - high : 0.0;
  };
  entry.setPosition(wanted.x + into(shown.x, shown.right(), left, right),
                    wanted.y + into(shown.y, shown.bottom(), top, bottom));
}

bool isWordFindMode(FindMode mode, bool mirror, bool lens) {
  const bool words =
      mode == FindMode::WORD_MODE || mode == FindMode::WORDANAGRAM_MODE || mode == FindMode::MYSTERY_MODE;
  return words && !mirror && !lens;
}

}  // namespace game
