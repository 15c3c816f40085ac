/*
 * Builds and drives what surrounds the scene during play: the hint and time meters, the buttons,
 * the start prompt and the penalty overlay. `buildBack` makes the overlay and the background and
 * `buildFront` the rest; the methods that show or write something rely on the parts made there.
 * Presses leave as the signals `pressed` and `startTapped`, so the game's reaction lies with
 * whoever listens. Touch handlers and tweens hang on `scope_`, which `kill` clears before it drops
 * the parts.
 */
#include "game/play/PlayHud.h"

#include <algorithm>
#include <string>

#include "game/model/ConstClass.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/play/ListSlots.h"
#include "game/play/PlayTable.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/Screen.h"
#include "game/runtime/TextTable.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

constexpr double kFullWidth = kStageWidth;

platform::Texture hudPicture(const PlayHud::Parts& parts, std::string_view name) {
  return parts.screenAssets.getTextureAtlas("game").getTexture(name);
}

}  // namespace

void PlayHud::buildBack(Screen& screen, double sceneWidth) {
  penaltyQuad_ = screen.add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);
  penaltyQuad_->alpha = 0.8;
  penaltyQuad_->visible = false;
  penaltyText_ = screen.add<ExtendTextField>(550, 400, "", kMainFace, 40, 0xFFFFFF);
  penaltyText_->setText(parts_.texts.text("G_penalty_text"));
  penaltyText_->pivotX = 250;
  penaltyText_->pivotY = 200;
  penaltyText_->setPosition(kFullWidth - sceneWidth / 1.5 + 200 / 2.0, 300);
  penaltyText_->visible = false;
  whiteQuad_ = screen.add<platform::Quad>(824, kStageHeight, platform::kWhite);
  whiteQuad_->x = 200;
  whiteQuad_->alpha = 0;
  whiteQuad_->visible = false;
  BG_UI_ = screen.add<platform::Image>(hudPicture(parts_, "ui_bg"));
  BG_UI_->scaleX = 1.01;
  BG_UI_->touchable = false;
}

void PlayHud::buildFront(Screen& screen) {
  const TGlobalClass& context = parts_.context;
  hintPixelMask_ = screen.add<platform::Sprite>();
  hintPixelMask_->setPosition(18, 517);
  hintPixelMask_->touchable = false;
  const auto hintFill = hintPixelMask_->add<platform::Image>(hudPicture(parts_, "hint_fill"));
  // The fill's full width is kept here, as is the timer's height below, for `drawMeters` to turn
  // shares into lengths.
  HINT_WIDTH = hintFill->width();
  hintButton_ = screen.add<platform::Image>(hudPicture(parts_, "hint_glass"));
  hintButton_->centerPivot();
  hintButton_->setPosition(102, 529);
  hintText_ = screen.add<ExtendTextField>(hintButton_->width(), hintButton_->height(), parts_.texts.text("G_hint_text"),
                                          kMainFace, 22);
  hintText_->centerPivot();
  hintText_->setPosition(102, 532);
  // The text lies over the button, so it must not take the touches meant for it.
  hintText_->touchable = false;

  timerPixelMask_ = screen.add<platform::Sprite>();
  timerPixelMask_->setPosition(165, 110);
  timerPixelMask_->touchable = false;
  const auto timerFill = timerPixelMask_->add<platform::Image>(hudPicture(parts_, "timer_fill"));
  TIMER_HEIGH = timerFill->height();
  const auto timerGlass = screen.add<platform::Image>(hudPicture(parts_, "timer_glass"));
  timerGlass->setPosition(157, 99);
  timerGlass->touchable = false;
  parts_.score.initScore(table_.screenLayer(), 22, -4);

  pauseButton_ = screen.add<platform::Image>(hudPicture(parts_, "pauseBtn"));
  pauseButton_->centerPivot();
  diaryButton_ = screen.add<platform::Image>(hudPicture(parts_, "diaryIcon"));
  diaryButton_->centerPivot();
  diaryButton_->setScale(1.1);
  // All three buttons have to exist by now, because `button` dereferences them unchecked.
  for (const Role role : {Role::HINTBUTTON_ID, Role::PAUSEBUTTON_ID, Role::DIARYICON_ID}) {
    platform::Image& shown = button(role);
    shown.name = std::to_string(static_cast<int>(role));
    shown.useHandCursor = true;
    shown.touched.connect(scope_, [this, role](platform::TouchEvent& event) {
      // Only the start of a touch counts, so moving or lifting the finger doesn't send the press
      // again.
      if (event.getTouch(platform::TouchPhase::Began)) pressed.emit(role);
    });
  }
  const bool story = context.storyMode;
  const int level = context.currentLevelStory;
  // From story level 11 on, the pause button moves from x 105 to 80 to make room for the diary
  // button at 130. Elsewhere the diary button is still made, but hidden.
  pauseButton_->setPosition(story && level >= 11 ? 80 : 105, 578);
  diaryButton_->setPosition(130, 578);
  diaryButton_->visible = story && level >= 11;

  // The prompt stands on the middle slot of the strip, and its type shrinks to the slot's width.
  startText_ = screen.add<ExtendTextField>(kSlotTextWidth, kSlotHeight - 14, "", kMainFace, 27, 0x381B0E);
  startText_->style.autoScale = true;
  startText_->setText(parts_.texts.text("G_start_memorize_text"));
  startText_->centerPivot();
  startText_->setPosition(kSlotX, 270);
  startText_->visible = context.gameMode == GameMode::MEMORYFLASH_MODE;
  startText_->touched.connect(scope_, [this](platform::TouchEvent& event) {
    if (event.getTouch(platform::TouchPhase::Began)) startTapped.emit();
  });
}

platform::Image& PlayHud::button(Role role) const {
  switch (role) {
    case Role::HINTBUTTON_ID:
      return *hintButton_;
    case Role::PAUSEBUTTON_ID:
      return *pauseButton_;
    case Role::DIARYICON_ID:
      return *diaryButton_;
  }
  // Reached only by a value outside the three roles.
  return *hintButton_;
}

void PlayHud::drawMeters(double hintShare, double timeShare) {
  // Nothing is drawn before `buildFront` or after `kill`. One mask stands for both, since they are
  // made and dropped together.
  if (!hintPixelMask_) return;
  // The window slides in from the left: with a width of 100 and a share of 0.25 it covers x -75 to
  // 25, so the left quarter of the fill shows.
  hintPixelMask_->clipRect = platform::Rect(hintShare * HINT_WIDTH - HINT_WIDTH, 0, HINT_WIDTH, kStageHeight);
  // The window's top edge sinks as time runs out: with a height of 200 and a share of 0.25 it
  // starts at y 150, so the lowest 50 of the fill show.
  timerPixelMask_->clipRect = platform::Rect(0, TIMER_HEIGH - timeShare * TIMER_HEIGH, kStageWidth, TIMER_HEIGH);
}

bool PlayHud::penaltyShows() const { return penaltyQuad_ && penaltyQuad_->visible; }

void PlayHud::showHintReady(bool ready) { hintText_->visible = ready; }

void PlayHud::showPenalty() {
  penaltyQuad_->visible = true;
  penaltyText_->visible = true;
  // The overlay's time is its own, whatever the length the rule asks for: long enough to be read, short enough to
  // leave the clock its meaning.
  platform::tween(scope_, *penaltyText_, 0.75s).y(290).ease(platform::Ease::Rough);
  // Starts 0.1 s after the first tween and overlaps it, ending at 0.85 s. Only then is the overlay
  // hidden, so `penaltyShows` is true until that moment.
  platform::tween(scope_, *penaltyText_, 0.75s).delay(0.1s).y(300).ease(platform::Ease::Rough).onComplete([this] {
    penaltyQuad_->visible = false;
    penaltyText_->visible = false;
    penaltyText_->y = 300;
  });
}

void PlayHud::kill() {
  // Cleared first, because the end of the penalty tween uses the overlay's parts, which are null
  // after the lines below.
  scope_.clear();
  penaltyQuad_.reset();
  whiteQuad_.reset();
  penaltyText_.reset();
  startText_.reset();
  hintText_.reset();
  BG_UI_.reset();
  hintButton_.reset();
  pauseButton_.reset();
  diaryButton_.reset();
  hintPixelMask_.reset();
  timerPixelMask_.reset();
}

}  // namespace game
