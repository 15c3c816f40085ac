// The look that the desktop's stand-ins for a device's or a vendor's own screens share: a shade over the whole stage
// that takes every touch, and on it a plain card with a coloured stripe naming what it stands in for, so that nobody
// takes it for the real thing.
#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace shell {

class SimulatedCard {
 public:
  static constexpr platform::Color kInk = 0x20242a;
  static constexpr double kStripeHeight = 44;
  static constexpr double kButtonWidth = 120;
  static constexpr double kButtonHeight = 44;

  /// Fills `sheet`, which covers the stage, with the shade and a card of the given size in its middle, headed by
  /// `heading` in white on `stripe`.
  SimulatedCard(platform::Sprite& sheet, double width, double height, platform::Color stripe,
                const std::string& heading, double shade);

  [[nodiscard]] platform::Sprite& card() { return *card_; }

  /// A dark button of the card, named `name`, with its top left at (`x`, `y`).
  std::shared_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double x, double y);

  /// Type of the card: dark ink, wrapped and shrunk to its box.
  [[nodiscard]] static platform::TextStyle style(double size, platform::Color color = kInk, bool bold = false);

 private:
  std::shared_ptr<platform::Sprite> card_;
};

}  // namespace shell
