/*
 * Moves one reusable page between a parked spot below the stage and its middle height, with a
 * state that decides when a tap counts. flyIn sets the words and starts the flight, and its end
 * opens the page to taps. A tap then sends it back and emits `closed`.
 */
#include "game/windows/JournalPage.h"

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/windows/JournalText.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr platform::Point kParked{600, 1500};
constexpr double kParkedScale = 0.1;
constexpr double kTextSide = 550;
constexpr platform::Color kInk = 0x381B0E;

}  // namespace

platform::Texture journalPagePicture(const platform::AssetStore& lasting) {
  return lasting.getTextureAtlas("window").getTexture("diary_content");
}

JournalPage::JournalPage(const platform::Texture& picture, const TextTable& texts) : texts_(texts) {
  add<platform::Image>(picture)->centerPivot();
  diaryTxt_ = add<ExtendTextField>(kTextSide, kTextSide, "", kMainFace, 22, kInk);
  diaryTxt_->style.hAlign = platform::HAlign::Left;
  diaryTxt_->centerPivot();
  diaryTxt_->touchable = false;
  onPress(scope(), [this] { touchDiaryPage(); });
  park();
}

void JournalPage::park() {
  // Stops a flight under way first, since its ending would otherwise still change the state of a
  // parked page.
  platform::killTweensOf(*this);
  state_ = State::Away;
  visible = false;
  setPosition(kParked);
  setScale(kParkedScale);
}

void JournalPage::flyIn(int index) {
  state_ = State::Arriving;
  visible = true;
  diaryTxt_->setText(journalText(texts_, index));
  platform::tween(*this, 1s).y(kStageHeight / 2.0).scale(1).onComplete([this] { state_ = State::Shown; });
}

void JournalPage::touchDiaryPage() {
  if (state_ != State::Shown) return;
  // Leaving Shown at once makes a second tap during the flight do nothing, so `closed` is emitted
  // once.
  state_ = State::Away;
  platform::tween(*this, 1s).y(kParked.y).scale(kParkedScale).onComplete([this] { visible = false; });
  closed.emit();
}

}  // namespace game
