/*
 * Turns the tutorial XML into lines and puts one line at a time on screen as a box, a portrait, a
 * text and, if the line asks for it, an OK button. The widgets are made once, by the first
 * `build`, and each later call of `show` only refills, places and reveals them. The arrow runs
 * apart from the box: it has its own show and hide calls and a tween that restarts itself until it
 * is cleared. `show`, `showArrow` and `blockTouches` need a `build` before them, while `hide` and
 * `hideArrow` do nothing without one.
 */
#include "game/windows/TutorialOverlay.h"

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/windows/WindowLayout.h"
#include "game/windows/WindowWidgets.h"
#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr double kBoxStretch = 1.2;
constexpr double kTextWidth = 380;
constexpr double kTextHeight = 100;
constexpr double kTextSize = 26;
constexpr double kOkScale = 0.7;
constexpr platform::Point kArrowTip{100, 25};
constexpr double kBounce = 40;

// Journal lines always wait for OK and take their caption as it stands, with no fallback. Any
// `char` other than "E" selects the second portrait.
TutorLine journalLine(const platform::Xml& line) {
  return {.text = line.text(),
          .caption = line.textAttribute("btnText"),
          .waitsForOk = true,
          .emma = line.textAttribute("char") == "E"};
}

}  // namespace

TutorScript::TutorScript(const platform::Xml& document) {
  for (const platform::Xml& set : document.children("dialogSet")) {
    std::vector<TutorLine> lines;
    for (const platform::Xml& line : set.children("text")) {
      // These sets name the caption attribute differently from the journal, and an empty one
      // becomes "OK!". Only a `button` value of 0 makes the line wait.
      const std::string caption = line.textAttribute("buttonText");
      lines.push_back({.text = line.text(),
                       .caption = caption.empty() ? "OK!" : caption,
                       .waitsForOk = line.intAttribute("button") == 0,
                       .emma = true});
    }
    dialogSets.push_back(std::move(lines));
  }
  for (const platform::Xml& line : document.child("tutorText").children("text")) journal.push_back(journalLine(line));
}

void TutorialOverlay::build(platform::Sprite& layer, const platform::TextureAtlas& atlas, bool first) {
  if (first) {
    atlas_ = atlas;
    arrow = std::make_shared<cSprite>(atlas.getTexture("arrow"));
    // With the pivot on the tip, `showArrow` receives the point to indicate, and a mirrored arrow
    // flips around that point.
    arrow->pivotX = kArrowTip.x;
    arrow->pivotY = kArrowTip.y;
    arrow->touchable = false;
    window = std::make_shared<cSprite>(atlas.getTexture("dialog_box"));
    window->scaleX = kBoxStretch;
    window->touchable = false;
    ava = std::make_shared<cSprite>(atlas.getTexture("emma"));
    ava->touchable = false;
    tutText = std::make_shared<ExtendTextField>(kTextWidth, kTextHeight, "", kMainFace, kTextSize, layout::kInk);
    tutText->style.hAlign = platform::HAlign::Left;
    tutText->touchable = false;
    okBtn = std::make_shared<TNonStateButton>(atlas.getTexture("button"), "OK", kMainFace, layout::kButtonTextSize,
                                              layout::kCaption);
    okBtn->centerPivot();
    okBtn->setScale(kOkScale);
    okBtn->idx = Role::OK_TUT_BUTTON;
    for (platform::DisplayObject* part : parts(window, ava, tutText, arrow, okBtn)) {
      part->visible = false;
    }
  }
  // The order of adding is the stacking order: the box lies lowest and the button on top.
  layer.addChild(window);
  layer.addChild(ava);
  layer.addChild(tutText);
  layer.addChild(arrow);
  layer.addChild(okBtn);
}

void TutorialOverlay::show(const TutorLine& line, double x, double y, bool portraitBelow) {
  tutText->setText(line.text);
  if (line.waitsForOk) {
    okBtn->_text->setText(line.caption);
    okBtn->visible = true;
  }
  window->setPosition(x, y);
  ava->texture = atlas_.getTexture(line.emma ? "emma" : "gary");
  // The pivot is set again for each line because it depends on the portrait just chosen. It sits
  // at the feet when the portrait stands on the box's bottom edge, and otherwise at the top, 20
  // above the box.
  ava->pivotX = ava->texture.width() / 2;
  ava->pivotY = portraitBelow ? ava->texture.height() : 0;
  const double boxWidth = window->width();
  const double boxHeight = window->height();
  ava->setPosition(x + ava->texture.width() / 2 - 10, portraitBelow ? y + boxHeight : y - 20);
  // The text starts where the portrait's width ends and sits 10 above the middle: in a box 200
  // high it begins (200 - 100) / 2 - 10 = 40 below `y`.
  tutText->setPosition(x + ava->texture.width(), y + (boxHeight - kTextHeight) / 2 - 10);
  okBtn->setPosition(x + boxWidth - okBtn->width() / 2 - 10, y + boxHeight - 6);
  window->visible = ava->visible = tutText->visible = true;
}

void TutorialOverlay::showArrow(double x, double y, bool reverse) {
  // The running bounce has to end before the arrow is placed, or it would go on pulling the arrow
  // towards its old spot.
  arrowTween_.clear();
  platform::killTweensOf(*arrow);
  arrow->visible = true;
  arrow->setPosition(x, y);
  arrow->scaleX = reverse ? -1 : 1;
  arrow->scaleY = 1;
  arrowX_ = x;
  bounce(reverse);
}

// One swing out and back, which then calls itself. From x = 300 the arrow goes to 260 and returns,
// or to 340 when reversed. The sign also goes into `scaleX`, so that the mirroring survives the
// squeeze.
void TutorialOverlay::bounce(bool reverse) {
  const double direction = reverse ? -1 : 1;
  platform::tween(arrowTween_, *arrow, 600ms)
      .scaleX(0.8 * direction)
      .scaleY(0.95)
      .x(arrowX_ - kBounce * direction)
      .onComplete([this, direction, reverse] {
        platform::tween(arrowTween_, *arrow, 500ms).scaleX(direction).scaleY(1).x(arrowX_).onComplete([this, reverse] {
          bounce(reverse);
        });
      });
}

void TutorialOverlay::hideArrow() {
  if (!arrow) return;
  arrowTween_.clear();
  platform::killTweensOf(*arrow);
  arrow->visible = false;
  arrow->scaleX = 1;
}

void TutorialOverlay::hide() {
  if (!window) return;
  tutText->visible = okBtn->visible = window->visible = ava->visible = false;
}

void TutorialOverlay::blockTouches() { window->touchable = ava->touchable = tutText->touchable = true; }

}  // namespace game
