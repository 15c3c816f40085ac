#include "shell/adservices/SimulatedAdvertCard.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {
namespace {

constexpr platform::Color kShade = 0x101418;
constexpr platform::Color kCard = 0xeeeae0;
constexpr platform::Color kInk = 0x20242a;
constexpr platform::Color kStripe = 0xc0392b;
constexpr platform::Color kButton = 0x2c3e50;
constexpr double kCardWidth = 520;
constexpr double kCardHeight = 300;
constexpr double kStripeHeight = 44;
constexpr double kButtonWidth = 120;
constexpr double kButtonHeight = 44;

platform::TextStyle style(double size, platform::Color color, bool bold = false) {
  return {.fontSize = size, .color = color, .bold = bold, .wordWrap = true, .autoScale = true};
}

}  // namespace

SimulatedAdvertCard::SimulatedAdvertCard(const std::string& network, bool video, platform::Seconds length,
                                         std::function<void(bool early)> ended)
    : video_(video), endsAt_(platform::clock().now() + length), ended_(std::move(ended)) {
  const double width = adservices::stage().stageWidth();
  const double height = adservices::stage().stageHeight();
  // The shade takes every touch, so that nothing under the advert is reached while it shows.
  add<platform::Quad>(width, height, kShade)->alpha = 0.92;

  auto card = add<platform::Sprite>();
  card->setPosition((width - kCardWidth) / 2, (height - kCardHeight) / 2);
  card->add<platform::Quad>(kCardWidth, kCardHeight, kCard);
  card->add<platform::Quad>(kCardWidth, kStripeHeight, kStripe);
  card->add<platform::TextField>(kCardWidth, kStripeHeight, "SIMULATED ADVERT", style(24, platform::kWhite, true));
  auto title = card->add<platform::TextField>(kCardWidth - 40, 60, video ? "A rewarded video" : "A full-screen advert",
                                              style(30, kInk, true));
  title->setPosition(20, 60);
  auto from =
      card->add<platform::TextField>(kCardWidth - 40, 40, "from the network \"" + network + "\"", style(22, kInk));
  from->setPosition(20, 120);
  auto note = card->add<platform::TextField>(
      kCardWidth - 40, 40, "This stands in for the network's advert on the desktop.", style(16, kInk));
  note->setPosition(20, 160);
  countdown_ = card->add<platform::TextField>(kCardWidth - kButtonWidth - 60, kButtonHeight, "", style(20, kInk));
  countdown_->setPosition(20, kCardHeight - kButtonHeight - 24);

  closeButton_ = card->add<platform::Sprite>();
  closeButton_->name = "closeAdvert";
  closeButton_->setPosition(kCardWidth - kButtonWidth - 20, kCardHeight - kButtonHeight - 24);
  closeButton_->add<platform::Quad>(kButtonWidth, kButtonHeight, kButton);
  closeButton_->add<platform::TextField>(kButtonWidth, kButtonHeight, "Close", style(22, platform::kWhite, true));
  closeButton_->clicked.connect(scope_, [this] { close(platform::clock().now() < endsAt_); });

  tick();
  platform::clock().every(scope_, std::chrono::seconds(1), [this] { tick(); });
}

const std::string& SimulatedAdvertCard::countdown() const { return countdown_->text(); }

void SimulatedAdvertCard::tick() {
  if (closed_) return;
  // A little early, so that the tick that lands on the end closes the card.
  const auto seconds = static_cast<int>(std::ceil((endsAt_ - platform::clock().now()).count() - 0.01));
  if (seconds <= 0) {
    close(false);
    return;
  }
  countdown_->setText(video_ ? fmt::format("The video ends in {} s", seconds)
                             : fmt::format("Closes by itself in {} s", seconds));
}

void SimulatedAdvertCard::close(bool early) {
  if (std::exchange(closed_, true)) return;
  scope_.clear();
  if (ended_) ended_(early);
}

}  // namespace shell::adservices
