/*
 * Paints a button's face pixel by pixel at a size taken from its measured label, and turns a tap
 * into the command's `execute`. The constructor adds the face, the dark label and the white label
 * in that order, so that each lies over the one before. `ButtonLayout` collects such buttons;
 * `attach` puts them on a parent and `layout` sets their positions from the widths they have at
 * that moment.
 */
#include "shell/SimpleButton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace shell {
namespace {

constexpr double kLabelSize = 20;
constexpr platform::Color kShadow = 0x2D2D2D;
constexpr platform::Color kOutline = 0x1E4D1E;
constexpr double kOutlineWidth = 2;
constexpr double kFaceScale = 1.2;
constexpr double kCornerScale = 0.4;
constexpr double kShadowOffset = 2;
// Top to bottom.
constexpr std::array<platform::Color, 5> kGradient = {0x8FD16A, 0x5DB33A, 0x3F9A25, 0x2F8A1C, 0x4FA832};

// `ratio` must stay within 0 to 1, or a channel could spill into its neighbour's bits.
platform::Color mix(platform::Color from, platform::Color to, double ratio) {
  const auto channel = [&](int shift) {
    const double a = (from >> shift) & 0xFF;
    const double b = (to >> shift) & 0xFF;
    return static_cast<platform::Color>(std::lround(a + (b - a) * ratio)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

platform::Color gradientAt(double ratio) {
  const double place = ratio * (kGradient.size() - 1);
  // The cap keeps `stop + 1` inside the array when `ratio` is 1. With five colours, 0.3 gives
  // place 1.2: a fifth of the way from the second colour to the third.
  const auto stop = std::min(static_cast<std::size_t>(place), kGradient.size() - 2);
  return mix(kGradient[stop], kGradient[stop + 1], place - static_cast<double>(stop));
}

/// A rounded rectangle with a green gradient and a dark green outline.
platform::Texture face(int width, int height, double corner) {
  auto bitmap = platform::Bitmap::create(width, height);
  const auto pixels = bitmap->edit();
  const double radius = corner / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // How far the pixel lies inside the edge, which bends round the corners.
      const double px = x + 0.5;
      const double py = y + 0.5;
      const double dx = std::max({radius - px, px - (width - radius), 0.0});
      const double dy = std::max({radius - py, py - (height - radius), 0.0});
      // Both distances are positive only in a corner's square, where depth is measured from the
      // arc's centre. With radius 6, pixel (0, 0) has 5.5 both ways, so its depth is about -1.8
      // and it is skipped.
      const double depth = dx > 0 && dy > 0 ? radius - std::hypot(dx, dy) : std::min({px, py, width - px, height - py});
      if (depth <= 0) continue;
      const platform::Color color = depth <= kOutlineWidth ? kOutline : gradientAt(static_cast<double>(y) / height);
      pixels[static_cast<std::size_t>(y) * width + x] = platform::premultiplied(color, 0xFF);
    }
  }
  return platform::Texture(bitmap);
}

std::shared_ptr<platform::TextField> label(const std::string& text, platform::Color color) {
  platform::TextStyle style{.fontName = "Arial", .fontSize = kLabelSize, .color = color, .wordWrap = false};
  auto field = std::make_shared<platform::TextField>(1000, 100, text, style);
  // The text is measured in a roomy box, which then shrinks to fit it.
  const platform::Rect bounds = field->textBounds();
  field->boxWidth = std::ceil(bounds.width) + 4;
  field->boxHeight = std::ceil(bounds.height) + 4;
  field->touchable = false;
  return field;
}

}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<ICommand> command) : cmd(std::move(command)) {
  auto shadow = label(cmd->getLabel(), kShadow);
  auto white = label(cmd->getLabel(), platform::kWhite);
  const double width = white->boxWidth;
  const double height = white->boxHeight;
  add<platform::Image>(face(static_cast<int>(std::ceil(width * kFaceScale)),
                            static_cast<int>(std::ceil(height * kFaceScale)), height * kCornerScale));
  // A tenth is half of the extra fifth in `kFaceScale`, which centres the label; the two must
  // change together.
  white->setPosition(width / 10, height / 10);
  shadow->setPosition(white->x - kShadowOffset, white->y + kShadowOffset);
  addChild(shadow);
  addChild(white);
  useHandCursor = true;
  // `cmd` is read at the tap, so it must not be null by then.
  tap_ = clicked.connect(scope(), [this] { cmd->execute(); });
}

void SimpleButton::dispose() { tap_.cancel(); }

std::size_t ButtonLayout::addButton(std::shared_ptr<SimpleButton> button) {
  buttons_.push_back(std::move(button));
  return buttons_.size();
}

void ButtonLayout::attach(platform::Sprite& parent) {
  for (const auto& button : buttons_) parent.addChild(button);
}

// The row never wraps, as only the rectangle's corner counts. From x 0 with padding 10, widths 50
// and 70 start at 10 and 70.
void ButtonLayout::layout() {
  double x = rect_.x;
  const double y = rect_.y + padding_;
  for (const auto& button : buttons_) {
    x += padding_;
    button->setPosition(x, y);
    x += button->width();
  }
}

}  // namespace shell
