#include "game/runtime/ExtendTextField.h"

#include "game/runtime/TextTable.h"

namespace game {
namespace {

/// The type is drawn this much smaller than asked for.
constexpr double kSizeShrink = 4;

}  // namespace

ExtendTextField::ExtendTextField(double width, double height, std::string text, std::string fontName, double fontSize,
                                 platform::Color color, bool bold)
    : TextField(width, height, std::move(text),
                {.fontName = std::move(fontName), .fontSize = fontSize - kSizeShrink, .color = color, .bold = bold}) {}

void ExtendTextField::setText(std::string text) { TextField::setText(withLineBreaks(std::move(text))); }

}  // namespace game
