/*
 * Draws the advert card and runs its countdown from the platform clock. The player's button, the
 * tick that reaches the end and a call from outside all finish in close(), which reports to
 * `ended` once and ignores later calls.
 */
#include "shell/adservices/SimulatedAdvertCard.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/core/Runtime.h"
#include "platform/display/TextField.h"
#include "shell/SimulatedCard.h"

namespace shell::adservices {
namespace {

constexpr platform::Color kStripe = 0xc0392b;
constexpr double kCardWidth = 520;
constexpr double kCardHeight = 300;
constexpr double kShade = 0.92;

using Card = SimulatedCard;

}  // namespace

SimulatedAdvertCard::SimulatedAdvertCard(const std::string& network, bool video, platform::Seconds length,
                                         std::function<void(bool early)> ended)
    : video_(video), endsAt_(platform::clock().now() + length), ended_(std::move(ended)) {
  Card look(*this, kCardWidth, kCardHeight, kStripe, "SIMULATED ADVERT", kShade);
  platform::Sprite& card = look.card();
  auto title = card.add<platform::TextField>(kCardWidth - 40, 60, video ? "A rewarded video" : "A full-screen advert",
                                             Card::style(30, Card::kInk, true));
  title->setPosition(20, 60);
  auto from =
      card.add<platform::TextField>(kCardWidth - 40, 40, "from the network \"" + network + "\"", Card::style(22));
  from->setPosition(20, 120);
  auto note = card.add<platform::TextField>(kCardWidth - 40, 40,
                                            "This stands in for the network's advert on the desktop.", Card::style(16));
  note->setPosition(20, 160);
  // Ends 20 units left of the Close button, so that the text doesn't run under it.
  countdown_ =
      card.add<platform::TextField>(kCardWidth - Card::kButtonWidth - 60, Card::kButtonHeight, "", Card::style(20));
  countdown_->setPosition(20, kCardHeight - Card::kButtonHeight - 24);

  closeButton_ =
      look.button("closeAdvert", "Close", kCardWidth - Card::kButtonWidth - 20, kCardHeight - Card::kButtonHeight - 24);
  // Judged by the clock at the click: a press at or after the end time counts as a full showing.
  closeButton_->clicked.connect(scope_, [this] { close(platform::clock().now() < endsAt_); });

  // Shows the countdown at once instead of after the first second. With a length of zero this
  // already closes the card, so `ended` can be called before the constructor returns.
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
  // Stops the ticks and the button before `ended` is told.
  scope_.clear();
  if (ended_) ended_(early);
}

}  // namespace shell::adservices
