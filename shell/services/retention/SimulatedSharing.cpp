#include "shell/services/retention/SimulatedSharing.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "shell/services/retention/SharingManager.h"

namespace shell::services {
namespace {

using platform::Value;

constexpr platform::Color kShade = 0x101418;
constexpr platform::Color kCard = 0xeeeae0;
constexpr platform::Color kInk = 0x20242a;
constexpr platform::Color kStripe = 0x2e7d5b;
constexpr platform::Color kButton = 0x2c3e50;
constexpr double kCardWidth = 560;
constexpr double kCardHeight = 340;
constexpr double kStripeHeight = 44;
constexpr double kMargin = 20;
constexpr double kPictureWidth = 160;
constexpr double kPictureHeight = 160;
constexpr double kButtonWidth = 120;
constexpr double kButtonHeight = 44;

platform::TextStyle style(double size, platform::Color color, bool bold = false) {
  return {.fontSize = size,
          .color = color,
          .bold = bold,
          .hAlign = platform::HAlign::Left,
          .vAlign = platform::VAlign::Top,
          .wordWrap = true,
          .autoScale = true};
}

platform::TextStyle centred(double size, platform::Color color) {
  return {.fontSize = size, .color = color, .bold = true, .wordWrap = false, .autoScale = true};
}

std::string text(const Value::List& arguments, std::size_t i) {
  return i < arguments.size() ? arguments[i].asText() : std::string();
}

/// The shared picture, shrunk to fit its place on the sheet.
std::shared_ptr<platform::Sprite> thumbnail(const std::string& file) {
  const auto bitmap = platform::Bitmap::decode(platform::readFile(file), file);
  auto frame = std::make_shared<platform::Sprite>();
  auto image = frame->add<platform::Image>(platform::Texture(bitmap));
  image->setScale(std::min({1.0, kPictureWidth / bitmap->width(), kPictureHeight / bitmap->height()}));
  return frame;
}

}  // namespace

void SimulatedSharing::offer(platform::Scope& owner) {
  platform::extensions().addSimulation(
      owner, std::string(kSimulation),
      [](const std::string& id, const Value&) -> std::unique_ptr<platform::ExtensionContext> {
        if (id != SharingManager::kExtensionId) return nullptr;
        return std::make_unique<SimulatedSharing>();
      });
}

SimulatedSharing::~SimulatedSharing() {
  if (sheet_) sheet_->removeFromParent();
}

Value SimulatedSharing::call(const std::string& name, const Value::List& arguments) {
  if (name == "shareText") {
    Share share{text(arguments, 0), text(arguments, 1), {}};
    show(share, nullptr);
    shares_.push_back(std::move(share));
  } else if (name == "shareImage") {
    Share share{text(arguments, 1), text(arguments, 2), text(arguments, 0)};
    // Read before anything shows, so that a picture that can't be read fails the share as a device would.
    auto picture = thumbnail(share.picture);
    show(share, std::move(picture));
    shares_.push_back(std::move(share));
  } else {
    throw platform::Error(SharingManager::kExtensionId, "the simulated sharing has no call named " + name);
  }
  return {};
}

void SimulatedSharing::show(const Share& share, std::shared_ptr<platform::Sprite> picture) {
  close();
  platform::Stage& stage = platform::stage();
  sheet_ = std::make_shared<platform::Sprite>();
  sheet_->name = "simulatedSharing";
  // The shade takes every touch, as a device's share sheet does.
  sheet_->add<platform::Quad>(stage.stageWidth(), stage.stageHeight(), kShade)->alpha = 0.85;

  auto card = sheet_->add<platform::Sprite>();
  card->setPosition((stage.stageWidth() - kCardWidth) / 2, (stage.stageHeight() - kCardHeight) / 2);
  card->add<platform::Quad>(kCardWidth, kCardHeight, kCard);
  card->add<platform::Quad>(kCardWidth, kStripeHeight, kStripe);
  card->add<platform::TextField>(kCardWidth, kStripeHeight, "SIMULATED SHARING", centred(24, platform::kWhite));

  double textLeft = kMargin;
  if (picture) {
    picture->setPosition(kMargin, kStripeHeight + kMargin);
    card->addChild(picture);
    textLeft += kPictureWidth + kMargin;
  }
  const double textWidth = kCardWidth - textLeft - kMargin;
  auto title = card->add<platform::TextField>(textWidth, 36, share.title, style(24, kInk, true));
  title->setPosition(textLeft, kStripeHeight + kMargin);
  // A link has no spaces to break at, so the type keeps its size and the link breaks where it must.
  platform::TextStyle plain = style(17, kInk);
  plain.autoScale = false;
  auto body = card->add<platform::TextField>(textWidth, 150, share.text, plain);
  body->setPosition(textLeft, kStripeHeight + kMargin + 44);

  done_ = card->add<platform::Sprite>();
  done_->name = "doneSharing";
  done_->setPosition(kCardWidth - kButtonWidth - kMargin, kCardHeight - kButtonHeight - kMargin);
  done_->add<platform::Quad>(kButtonWidth, kButtonHeight, kButton);
  done_->add<platform::TextField>(kButtonWidth, kButtonHeight, "Done", centred(22, platform::kWhite))->touchable =
      false;
  done_->useHandCursor = true;
  done_->clicked.connect(scope_, [this] { close(); });
  stage.addChild(sheet_);
}

void SimulatedSharing::close() {
  scope_.clear();
  if (sheet_) sheet_->removeFromParent();
}

}  // namespace shell::services
