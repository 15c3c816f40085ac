/*
 * Stands in for the sharing extension by drawing a share sheet on the stage. offer registers a
 * factory that answers only to the sharing extension's id; the shell then reaches this object
 * through the same call interface as a device's service. Each call is unpacked into a Share, shown
 * by show and then kept in shares_. One sheet is up at a time: show closes the previous one first,
 * and the Done button closes the current one.
 */
#include "shell/services/retention/SimulatedSharing.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "shell/SimulatedCard.h"
#include "shell/services/retention/SharingManager.h"

namespace shell::services {
namespace {

using platform::Value;

constexpr platform::Color kStripe = 0x2e7d5b;
constexpr double kCardWidth = 560;
constexpr double kCardHeight = 340;
constexpr double kMargin = 20;
constexpr double kPictureWidth = 160;
constexpr double kPictureHeight = 160;
constexpr double kShade = 0.85;

using Card = SimulatedCard;

/// The card's type, from its top left.
platform::TextStyle style(double size, bool bold = false) {
  platform::TextStyle look = Card::style(size, Card::kInk, bold);
  look.hAlign = platform::HAlign::Left;
  look.vAlign = platform::VAlign::Top;
  return look;
}

// A missing argument reads as empty text, so a short list shows blanks instead of reading past its
// end.
std::string text(const Value::List& arguments, std::size_t i) {
  return i < arguments.size() ? arguments[i].asText() : std::string();
}

/// The shared picture, shrunk to fit its place on the sheet.
std::shared_ptr<platform::Sprite> thumbnail(const std::string& file) {
  const auto bitmap = platform::Bitmap::decode(platform::readFile(file), file);
  auto frame = std::make_shared<platform::Sprite>();
  auto image = frame->add<platform::Image>(platform::Texture(bitmap));
  // One factor for both axes keeps the proportions, and the 1.0 stops small pictures from being
  // enlarged. A 640 by 480 picture gets min(1, 0.25, 0.33) = 0.25 and shows at 160 by 120; one of
  // 100 by 80 stays as it is.
  image->setScale(std::min({1.0, kPictureWidth / bitmap->width(), kPictureHeight / bitmap->height()}));
  return frame;
}

}  // namespace

void SimulatedSharing::offer(platform::Scope& owner) {
  platform::extensions().addSimulation(
      owner, std::string(kSimulation),
      [](const std::string& id, const Value&) -> std::unique_ptr<platform::ExtensionContext> {
        // Null declines every other extension id.
        if (id != SharingManager::kExtensionId) return nullptr;
        return std::make_unique<SimulatedSharing>();
      });
}

SimulatedSharing::~SimulatedSharing() {
  // The stage shares ownership of the sheet, so it would stay on screen, with its Done button, if
  // only sheet_ were released.
  if (sheet_) sheet_->removeFromParent();
}

Value SimulatedSharing::call(const std::string& name, const Value::List& arguments) {
  if (name == "shareText") {
    Share share{text(arguments, 0), text(arguments, 1), {}};
    show(share, nullptr);
    shares_.push_back(std::move(share));
  } else if (name == "shareImage") {
    // The call's order is file, title, text, while Share holds title, text, picture, hence the
    // indices 1, 2, 0.
    Share share{text(arguments, 1), text(arguments, 2), text(arguments, 0)};
    // Read before anything shows, so that a picture that can't be read fails the share as a device would.
    auto picture = thumbnail(share.picture);
    show(share, std::move(picture));
    // Moved only after show has read it, and recorded only if show didn't throw.
    shares_.push_back(std::move(share));
  } else {
    throw platform::Error(SharingManager::kExtensionId, "the simulated sharing has no call named " + name);
  }
  return {};
}

void SimulatedSharing::show(const Share& share, std::shared_ptr<platform::Sprite> picture) {
  // Also drops the old Done button's connection, before done_ is replaced below.
  close();
  sheet_ = std::make_shared<platform::Sprite>();
  sheet_->name = "simulatedSharing";
  // The shade takes every touch, as a device's share sheet does.
  Card look(*sheet_, kCardWidth, kCardHeight, kStripe, "SIMULATED SHARING", kShade);
  platform::Sprite& card = look.card();

  double textLeft = kMargin;
  if (picture) {
    picture->setPosition(kMargin, Card::kStripeHeight + kMargin);
    card.addChild(std::move(picture));
    // With a picture the text starts at 20 + 160 + 20 = 200 and is 560 - 200 - 20 = 340 wide;
    // without one it starts at 20 and is 520 wide.
    textLeft += kPictureWidth + kMargin;
  }
  const double textWidth = kCardWidth - textLeft - kMargin;
  auto title = card.add<platform::TextField>(textWidth, 36, share.title, style(24, true));
  title->setPosition(textLeft, Card::kStripeHeight + kMargin);
  // A link has no spaces to break at, so the type keeps its size and the link breaks where it must.
  platform::TextStyle plain = style(17);
  plain.autoScale = false;
  auto body = card.add<platform::TextField>(textWidth, 150, share.text, plain);
  // 44 is the title's height of 36 and a gap of 8.
  body->setPosition(textLeft, Card::kStripeHeight + kMargin + 44);

  done_ = look.button("doneSharing", "Done", kCardWidth - Card::kButtonWidth - kMargin,
                      kCardHeight - Card::kButtonHeight - kMargin);
  done_->clicked.connect(scope_, [this] { close(); });
  // Added last, so the sheet appears complete and a failure while building it leaves nothing on
  // screen.
  platform::stage().addChild(sheet_);
}

// sheet_ and done_ keep their objects after this, so a non-null sheet_ doesn't mean a visible
// sheet; sheet() checks the parent for that reason.
void SimulatedSharing::close() {
  scope_.clear();
  if (sheet_) sheet_->removeFromParent();
}

}  // namespace shell::services
