/*
 * Builds the credits page once as a tree of display objects and afterwards just switches its
 * visibility. A fixed table drives the layout: an entry names a column and a height, and init
 * turns it into a heading with a block of lines below. The shared container ties the calls
 * together, since show and Kill do nothing until init has filled it.
 */
#include "game/screens/Credits.h"

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/Settings.h"
#include "game/runtime/cSprite.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

namespace game {
namespace {

constexpr double kDimmerAlpha = 0.85;
constexpr platform::Color kHeading = 0xE04A3A;
constexpr double kColumnWidth = 310;
constexpr double kColumns[] = {40, 360, 690};
constexpr double kLogoScale = 1.2;

/// A heading in red and the lines credited under it, in white.
struct Section {
  // Index into kColumns, so 0 to 2.
  int column;
  double top;
  const char* heading;
  const char* lines;
};

// Only who and what really made the game: the studio, and the open packages of art, type and sound, with their
// licences.
constexpr Section kSections[] = {
    {0, 90, "PRODUCERS", "Corrandel"},
    {0, 290, "GAME CONCEPT", "Corrandel"},
    {0, 400, "PROGRAMMERS", "Corrandel"},
    {1, 290, "LEAD ARTIST", "Corrandel"},
    {1, 400, "GRAPHIC ARTISTS",
     "Corrandel\nObjects: Noto emoji, Apache-2.0,\nand Fluent Emoji 3D, MIT\nFaces: DiceBear toon-head,\nJohan Melin, "
     "CC BY 4.0\nType: Judson, "
     "OFL-1.1\n"
     "Rendering: resvg and sharp"},
    {2, 290, "BGM and SFX", "Music and effects: Corrandel\nInstruments: MuseScore General\nsoundfont, MIT"},
};

}  // namespace

void Credits::init(platform::Sprite& layer, const platform::TextureAtlas& titleAtlas) {
  creditsContainer = std::make_shared<platform::Sprite>();
  platform::Sprite& overlay = *creditsContainer;
  overlay.add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack)->alpha = kDimmerAlpha;
  auto title = overlay.add<ExtendTextField>(kStageWidth, 60, "CREDITS", kMainFace, 48, platform::kWhite, true);
  title->setPosition(0, 16);
  for (const Section& section : kSections) {
    const double x = kColumns[section.column];
    auto heading = overlay.add<ExtendTextField>(kColumnWidth, 34, section.heading, kMainFace, 28, kHeading, true);
    heading->style.hAlign = platform::HAlign::Left;
    heading->setPosition(x, section.top);
    // The block starts 36 below its heading. Its box is 150 high and may reach past the next
    // heading: the lines of GAME CONCEPT have 326 to 476, while PROGRAMMERS starts at 400, so
    // short text is what keeps them apart.
    auto lines = overlay.add<ExtendTextField>(kColumnWidth, 150, "", kMainFace, 22, platform::kWhite, true);
    lines->setText(section.lines);
    lines->style.hAlign = platform::HAlign::Left;
    lines->style.vAlign = platform::VAlign::Top;
    lines->setPosition(x, section.top + 36);
  }
  auto logo = overlay.add<cSprite>(titleAtlas.getTexture("corrandellogo"));
  logo->setScale(kLogoScale);
  logo->setPosition(kColumns[1] - 10, 76);
  auto version = overlay.add<ExtendTextField>(400, 24, settings_.Name + "  v. " + settings_.Version, kMainFace, 18,
                                              platform::kWhite);
  version->style.hAlign = platform::HAlign::Left;
  version->setPosition(10, kStageHeight - 28);
  // Has to follow the last add. Texts and logo let taps through to the full-stage dimmer, the
  // first child, so a tap anywhere closes the page and does not reach the menu beneath.
  for (const auto& child : overlay.children()) child->touchable = false;
  overlay.children().front()->touchable = true;
  // Bound to the overlay's own scope, so the captured reference lives as long as the handler does.
  overlay.touched.connect(overlay.scope(), [&overlay](platform::TouchEvent& event) {
    if (event.getTouch(platform::TouchPhase::Began)) overlay.visible = false;
  });
  overlay.visible = false;
  layer.addChild(creditsContainer);
}

void Credits::show() {
  if (creditsContainer) creditsContainer->visible = true;
}

void Credits::Kill() {
  if (!creditsContainer) return;
  // The layer holds a share of the overlay too; resetting the pointer alone would leave it on the
  // stage.
  creditsContainer->removeFromParent();
  creditsContainer.reset();
}

}  // namespace game
