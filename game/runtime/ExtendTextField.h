// The text field of every screen and window.
#pragma once

#include <string>

#include "platform/display/TextField.h"

namespace game {

/// The face of nearly every text in the game.
inline constexpr const char* kMainFace = "mulan";

class ExtendTextField : public platform::TextField {
 public:
  /// The type is drawn 4 points below `fontSize`; a size set later through `style` is drawn as it is. The text is taken
  /// as it stands.
  ExtendTextField(double width, double height, std::string text = {}, std::string fontName = "Verdana",
                  double fontSize = 12, platform::Color color = platform::kBlack, bool bold = false);

  /// A backslash followed by n becomes a line break.
  void setText(std::string text) override;

  // For the owner's use.
  bool selected = false;
};

}  // namespace game
