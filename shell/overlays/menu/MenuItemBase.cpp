/*
 * Reads an item's attributes into members, then draws the medium they name as a text field or a
 * shape. Size, scale, shadows and opacity come from the same XML element, which is kept so that
 * shadows can be worked out again when the rollover state changes. Text is handled apart from
 * drawing: updateText() fills in the variables and centres the result, and can be called again
 * without a rebuild.
 */
#include "shell/overlays/menu/MenuItemBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "shell/GameConfig.h"
#include "shell/ShellContext.h"
#include "shell/overlays/AssetLibrary.h"

namespace shell::overlays {
namespace {

constexpr double kDefaultFontSize = 10;
constexpr double kDefaultShadowAngle = 45;
constexpr double kDefaultBlur = 5;
constexpr double kDefaultStrength = 2;
constexpr double kDefaultQuality = 3;
/// A shadow's quality is its number of blur passes, a handful at most; the XML may say anything.
constexpr double kMostQuality = 15;
/// The text sits one pixel above the middle of its box.
constexpr double kTextRise = 1;

platform::HAlign alignOf(std::string_view align) {
  if (align == "center") return platform::HAlign::Center;
  if (align == "right") return platform::HAlign::Right;
  return platform::HAlign::Left;
}

// Each value is looked up in the rollover child, then in the filter itself, then in the defaults.
// With blurX="4" on the filter and blurX="8" on its rollover child, the blur is 8 under the
// pointer and 4 otherwise; with neither it is 5.
platform::DropShadow dropShadowOf(const platform::Xml& filter, bool rollover) {
  // An empty element has no attributes, so without rollover each lookup falls through to the
  // filter.
  const platform::Xml over = rollover ? filter.child("rollover") : platform::Xml();
  const auto value = [&](std::string_view name, double fallback) {
    return over.numberAttribute(name, filter.numberAttribute(name, fallback));
  };
  const auto flag = [&](std::string_view name) {
    return over.textAttribute(name, filter.textAttribute(name)) == "true";
  };
  const std::string color = over.textAttribute("color", filter.textAttribute("color", "0"));
  return {.distance = value("distance", 0),
          .angleDegrees = value("angle", kDefaultShadowAngle),
          .color = parseColor(color),
          .alpha = value("alpha", 1),
          .blurX = value("blurX", kDefaultBlur),
          .blurY = value("blurY", kDefaultBlur),
          .strength = value("strength", kDefaultStrength),
          .quality = static_cast<int>(std::clamp(value("quality", kDefaultQuality), 0.0, kMostQuality)),
          .inner = flag("inner"),
          .knockout = flag("knockout")};
}

/// A rectangle that can carry drop shadows.
std::shared_ptr<platform::Image> filledRectangle(double width, double height, platform::Color color) {
  // A bitmap needs at least one pixel each way: a width of 0.4 rounds to 0 and is raised to 1.
  const int w = std::max(1, static_cast<int>(std::lround(width)));
  const int h = std::max(1, static_cast<int>(std::lround(height)));
  auto bitmap = platform::Bitmap::create(w, h);
  std::ranges::fill(bitmap->edit(), platform::premultiplied(color, 255));
  bitmap->detectOpacity();
  return std::make_shared<platform::Image>(platform::Texture(bitmap));
}

}  // namespace

platform::Color parseColor(std::string_view text) {
  unsigned long value = 0;
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  // from_chars accepts no "0x" prefix, so it is cut off first.
  const std::string_view digits = hex ? text.substr(2) : text;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  // The whole text has to be digits: "12ab", "#FF0000", an empty text and an overflowing number
  // all give black.
  if (error != std::errc() || end != digits.data() + digits.size()) return platform::kBlack;
  // Keeps the low 24 bits: "0xFF336699" gives 0x336699, and decimal "16711680" gives 0xFF0000.
  return static_cast<platform::Color>(value & 0xFFFFFF);
}

// The other initialisers read data_, so it must stay declared before those members; item has been
// moved from by then.
MenuItemBase::MenuItemBase(platform::Xml item)
    : data_(std::move(item)),
      color_(parseColor(data_.textAttribute("color", "0x000000"))),
      action_(data_.textAttribute("action", "undefined")),
      text_(data_.textAttribute("text", "default text")),
      fontSize_(data_.numberAttribute("fontsize", kDefaultFontSize)),
      align_(data_.textAttribute("align", "left")),
      medium_(data_.textAttribute("medium")) {}

// An unknown medium draws nothing, but the scale and opacity are still set.
void MenuItemBase::createItem() {
  const double width = data_.numberAttribute("width");
  const double height = data_.numberAttribute("height");
  if (medium_ == "text") {
    buildText();
  } else if (medium_ == "bitmap") {
    const auto picture = AssetLibrary::getInstance(data_.textAttribute("source"));
    if (picture && std::holds_alternative<std::shared_ptr<platform::Image>>(*picture)) {
      shape_ = std::get<std::shared_ptr<platform::Image>>(*picture);
      addChild(shape_);
    } else {
      // The rest of the menu is built all the same.
      platform::logError("An overlay item shows the picture " + data_.textAttribute("source") +
                         ", which no asset pack holds; it is left out");
    }
  } else if (medium_ == "rect") {
    // Invisible, yet it takes the pointer: a button's hit area.
    auto area = add<platform::Quad>(width, height, platform::kBlack);
    area->alpha = 0;
    shape_ = area;
  } else if (medium_ == "rectFilled") {
    // An image rather than a quad, because applyFilters() gives shadows only to text fields and
    // images.
    shape_ = filledRectangle(width, height, color_);
    addChild(shape_);
  }
  scaleX = data_.numberAttribute("scaleX", 1);
  scaleY = data_.numberAttribute("scaleY", 1);
  // Comes after the field or shape exists, as there is nothing to give the shadows to before.
  applyFilters();
  alpha = data_.numberAttribute("alpha", 1);
}

void MenuItemBase::buildText() {
  if (field_) field_->removeFromParent();
  platform::TextStyle style{.fontName = data_.textAttribute("embedFont") == "false" ? "" : kFontFamily,
                            .fontSize = fontSize_,
                            .color = color_,
                            .bold = data_.textAttribute("bold") == "true",
                            .hAlign = alignOf(align_),
                            .vAlign = platform::VAlign::Top,
                            .wordWrap = true,
                            .leading = data_.numberAttribute("leading", 0)};
  field_ =
      std::make_shared<platform::TextField>(data_.numberAttribute("width"), data_.numberAttribute("height"), "", style);
  // Selection needs the pointer, which reaches the field: nothing else in a text item listens for it.
  field_->setSelectable(data_.textAttribute("selectable") == "true");
  // Forgets the old field's text; otherwise updateText() would see no change and leave the new
  // field empty.
  shownText_.clear();
  addChildAt(field_, 0);
  updateText();
}

void MenuItemBase::updateText() {
  if (!field_) return;
  // A backslash followed by n in the XML becomes a line break. This comes after the variables are
  // filled in, so it also works inside their values.
  const std::string text = platform::replaceAll(variables().replaceText(text_), "\\n", "\n");
  if (text == shownText_) return;
  shownText_ = text;
  field_->setText(text);
  // Centres by the measured height, so it must follow setText(). A box 40 high with text 20 high
  // gives (40 - 20) / 2 - 1 = 9; text taller than its box can give a negative position.
  field_->y = (field_->boxHeight - field_->textBounds().height) / 2 - kTextRise;
}

void MenuItemBase::applyFilters() {
  // Rebuilt from the XML on each call, so that rollover values don't pile up on the normal ones.
  filters_.clear();
  for (const platform::Xml& filter : data_.children("filter")) {
    if (filter.textAttribute("type") == "dropShadow") filters_.emplace_back(dropShadowOf(filter, useRollover()));
  }
  if (field_) field_->style.filters = filters_;
  // The cast gives null for a missing shape and for the invisible quad, which both go without
  // shadows.
  if (auto* image = dynamic_cast<platform::Image*>(shape_.get())) image->filters = filters_;
}

}  // namespace shell::overlays
