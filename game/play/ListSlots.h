// The list strip as its picture draws it: three slots, one above the other, and how an entry is made and fitted to
// stand in one.
#pragma once

#include <memory>
#include <string>

#include "game/model/ConstClass.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObject;
}  // namespace platform

namespace game {

class ExtendTextField;

/// The list strip's three slots, as its picture draws them: centred on x 90, each 114 wide and 104 high.
constexpr double kSlotX = 90;
constexpr double kSlotWidth = 114, kSlotHeight = 104;
/// The room for text on a slot of the list strip: longer texts shrink their type to fit.
constexpr double kSlotTextWidth = 104;
/// The room for a picture on a slot.
constexpr double kSlotPictureWidth = 102, kSlotPictureHeight = 92;

/// The centre of slot `slot`, from the top.
[[nodiscard]] double slotY(int slot);

/// A word entry of the list, centred on its point, whose type shrinks until the words fit a slot.
[[nodiscard]] std::shared_ptr<ExtendTextField> listWord(const std::string& words, double size);
/// Scales a list picture down, keeping its proportions, until it fits the room of a slot. Smaller ones keep their size.
void fitInSlot(platform::DisplayObject& picture);
/// Puts a list entry at `wanted`, or, where some of it would stand over the edge of slot `slot`'s frame, at the nearest
/// point from which all of it lies inside. A text is measured by its words, anything else by its bounds.
void placeNearestInSlot(platform::DisplayObject& entry, platform::Point wanted, int slot);

/// Whether the find list shows pictures or words, for a find mode and the mirror and lens flags.
[[nodiscard]] bool isWordFindMode(FindMode mode, bool mirror, bool lens);

}  // namespace game
