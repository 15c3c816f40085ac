/*
 * Shows a list of lines one at a time in a box between two heroes. The constructor places the
 * parts for the top or the bottom of the stage and shows the first line. From then on each press
 * of the button goes through `tapNext`, which either shows the next line and emits `advanced`, or
 * emits `finished`.
 */
#include "game/screens/SpeechBox.h"

#include <numbers>

#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "platform/display/AssetStore.h"

namespace game {
namespace {

// Where the parts go for one `Place`. Words and button have their own heights because they are
// siblings of the box and don't turn or mirror with it.
struct Layout {
  double boxY;
  double boxScaleY;
  double boxRotation;
  double wordsY;
  double buttonY;
  Speaker unmirroredSpeaker;  ///< Whom the box's tail points at before it is mirrored.
};

constexpr Layout kAtTop{104, 1, 0, 80, 186, Speaker::Greg};
// Half a turn puts the box upside down and also swaps its left and right, which is why the
// unmirrored speaker differs from the one at the top.
constexpr Layout kAtBottom{464, 0.8, std::numbers::pi, 483, 568, Speaker::Emma};

constexpr double kMiddle = kStageWidth / 2.0;
constexpr double kWordsWidth = 570;
constexpr double kWordsHeight = 96;
constexpr platform::Color kInk = 0x381B0E;

}  // namespace

SpeechBox::SpeechBox(const platform::TextureAtlas& atlas, const platform::Texture& buttonFace,
                     std::vector<SpokenLine> lines, Place place)
    : lines_(std::move(lines)) {
  const Layout& layout = place == Place::Top ? kAtTop : kAtBottom;
  unmirroredSpeaker_ = layout.unmirroredSpeaker;
  addHeroes(atlas);

  box_ = add<platform::Image>(atlas.getTexture("dialog_box"));
  box_->centerPivot();
  box_->setPosition(kMiddle, layout.boxY);
  box_->scaleY = layout.boxScaleY;
  box_->rotation = layout.boxRotation;

  words_ = add<ExtendTextField>(kWordsWidth, kWordsHeight, "", kMainFace, 30, kInk);
  words_->centerPivot();
  words_->setPosition(kMiddle, layout.wordsY);
  words_->touchable = false;

  button_ = add<TNonStateButton>(buttonFace, "", kMainFace, 25, platform::kWhite);
  button_->centerPivot();
  button_->setPosition(kMiddle, layout.buttonY);
  button_->onPress(scope(), [this] { tapNext(); });
  // Needs the box, the words, the button and `unmirroredSpeaker_` to be set, and at least one line
  // in `lines_`.
  showLine();
}

void SpeechBox::addHeroes(const platform::TextureAtlas& atlas) {
  const auto emma = add<platform::Image>(atlas.getTexture("emma"));
  emma->setPosition(0, kStageHeight - emma->height());
  const auto greg = add<platform::Image>(atlas.getTexture("gary"));
  greg->setPosition(kStageWidth - greg->width(), kStageHeight - greg->height());
  emma->touchable = greg->touchable = false;
}

void SpeechBox::showLine() {
  words_->setText(line().text);
  // At the top, Greg's lines give 1 and Emma's give -1; at the bottom it is the other way round.
  box_->scaleX = line().speaker == unmirroredSpeaker_ ? 1 : -1;
  button_->_text->setText(line().caption);
}

void SpeechBox::tapNext() {
  // With three lines, a tap at index 2 ends the talk and leaves the index at 2, so `line` stays
  // valid.
  if (lineIndex_ + 1 == std::ssize(lines_)) {
    button_->visible = false;
    finished.emit();
    return;
  }
  const SpokenLine& before = lines_[lineIndex_++];
  showLine();
  // Emitted after the index and the box have changed, so listeners that ask for `lineIndex` get
  // the new line.
  advanced.emit(before);
}

}  // namespace game
