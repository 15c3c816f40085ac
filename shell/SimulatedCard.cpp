#include "shell/SimulatedCard.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace shell {
namespace {

constexpr platform::Color kShade = 0x101418;
constexpr platform::Color kCard = 0xeeeae0;
constexpr platform::Color kButton = 0x2c3e50;

}  // namespace

SimulatedCard::SimulatedCard(platform::Sprite& sheet, double width, double height, platform::Color stripe,
                             const std::string& heading, double shade) {
  // The stage's size is read once, and nothing here moves the card if it changes later.
  const platform::Stage& stage = platform::stage();
  sheet.add<platform::Quad>(stage.stageWidth(), stage.stageHeight(), kShade)->alpha = shade;
  card_ = sheet.add<platform::Sprite>();
  card_->setPosition((stage.stageWidth() - width) / 2, (stage.stageHeight() - height) / 2);
  card_->add<platform::Quad>(width, height, kCard);
  card_->add<platform::Quad>(width, kStripeHeight, stripe);
  platform::TextStyle headingStyle = style(24, platform::kWhite, true);
  // `style` wraps by default; without that, a long heading stays on one line and is shrunk
  // instead.
  headingStyle.wordWrap = false;
  card_->add<platform::TextField>(width, kStripeHeight, heading, headingStyle);
}

std::shared_ptr<platform::Sprite> SimulatedCard::button(const std::string& name, const std::string& label, double x,
                                                        double y) {
  // The button has no action of its own; the caller connects one to the returned sprite.
  auto button = card_->add<platform::Sprite>();
  button->name = name;
  button->setPosition(x, y);
  button->add<platform::Quad>(kButtonWidth, kButtonHeight, kButton);
  platform::TextStyle labelStyle = style(22, platform::kWhite, true);
  labelStyle.wordWrap = false;
  button->add<platform::TextField>(kButtonWidth, kButtonHeight, label, labelStyle)->touchable = false;
  button->useHandCursor = true;
  return button;
}

platform::TextStyle SimulatedCard::style(double size, platform::Color color, bool bold) {
  return {.fontSize = size, .color = color, .bold = bold, .wordWrap = true, .autoScale = true};
}

}  // namespace shell
