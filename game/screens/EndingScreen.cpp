/*
 * Runs the ending as a chain of numbered steps under a black cover. showPic lifts the cover, fills
 * the stage for its step and schedules the cover's return; once that is black again, showCompleted
 * frees the old picture and calls showPic for the next step. While a scene plays, the picture of
 * the following one loads in the background. If it is late, a flag hands the next step over to the
 * load callback. Everything timed runs on one timeline, so pausing or clearing that stops the
 * whole ending.
 */
#include "game/screens/EndingScreen.h"

#include <utility>

#include "game/model/Numbers.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TextTable.h"
#include "game/windows/JournalText.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Image;

constexpr int kLastSceneStep = 15;
constexpr int kTitleStep = 16;
constexpr int kStudioStep = 17;

constexpr double kPictureScale = kStageWidth / 824.0;
// Takes a picture to be as tall as the stage before scaling. This is the strip that hangs below
// the stage when the picture is at y 0, and the distance it can travel without baring an edge.
constexpr double kPictureOverflow = kStageHeight * kPictureScale - kStageHeight;
constexpr double kNoteLowY = 430;
constexpr double kNoteHighY = 370;

std::string imageName(int step) { return "HO" + std::to_string(step) + "_BG"; }

platform::Texture endingPicture(const platform::AssetStore& assets, const char* name) {
  return assets.getTextureAtlas("ending").getTexture(name);
}

/// Ambrose's six pages come first, and Greg carries the journal on from there.
std::string noteFor(const TextTable& texts, int step) {
  // Steps count from 1 and journal pages from 0, so step 1 reads page 0. With six pages, step 7 is
  // the first to read its own text, Ending_note_7.
  const std::string page = step <= kJournalPageCount
                               ? journalText(texts, step - 1)
                               : withJournalEscapes(texts.text("Ending_note_" + std::to_string(step)));
  // A note is wide and low, with no room for empty lines.
  return platform::replaceAll(page, "\n\n", "\n");
}

}  // namespace

void EndingScreen::Start() {
  Screen::Start();
  load({"ending.ean", "ending.xml", imageName(1) + ".eag"}, [this] { initialize(); });
}

void EndingScreen::Kill() {
  // Goes first, because the scheduled callbacks reach into the layers released next.
  timeline.clear();
  layers_ = {};
  waitingForPicture_ = false;
  Screen::Kill();
}

void EndingScreen::OnKeyDown(platform::Key key) {
  if (key == platform::Key::Back || key == platform::Key::Escape) fadeToScreen(*homeScreen());
}

void EndingScreen::initialize() {
  // Recorded and saved before anything shows, so a player who leaves with Back or Escape has still
  // finished the game.
  currentPlayer().tamat = true;
  saveData().save();
  // The main menu starts its own music when this is false, so it replaces the ending's track on
  // return.
  playContext().MusicSlowPlaying = false;
  sounds().playMusic("ending");

  add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);
  layers_.picture = add<Image>();
  layers_.picture->setScale(kPictureScale);
  const auto shade = add<Image>(endingPicture(assets(), "shade"));
  shade->setWidth(kStageWidth);
  shade->setHeight(kStageHeight);
  addNote();
  layers_.presentedBy = addCaption("Presented By", 40, kStageWidth / 2.0, 150);
  layers_.studioLine = addCaption(text("Ending_studio_line"), 25, 570, 400);
  layers_.logo = add<Image>();
  layers_.logo->setPosition(kStageWidth / 2.0, kStageHeight / 2.0);
  // Added last to lie over everything else, and opaque from the start, so the first step fades in
  // from black.
  layers_.cover = add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);

  showPic(1);
  setReady(true);
}

void EndingScreen::addNote() {
  layers_.note = add<platform::Sprite>();
  const auto paper = layers_.note->add<Image>(endingPicture(assets(), "diary_content"));
  layers_.noteText = layers_.note->add<ExtendTextField>(paper->width() - 70, paper->height() - 100, "", kMainFace, 30);
  layers_.noteText->setPosition(35, 80);
  layers_.noteText->style.autoScale = true;
  layers_.noteText->style.vAlign = platform::VAlign::Top;
  // The pivot sits in the middle of the paper's top edge, so the note tilts around that point.
  layers_.note->pivotX = paper->width() / 2;
  layers_.note->x = kStageWidth / 2.0;
  layers_.note->setScale(0.8);
}

std::shared_ptr<platform::TextField> EndingScreen::addCaption(const std::string& words, double size, double x,
                                                              double y) {
  auto caption = add<platform::TextField>(500, 100, words);
  caption->style.fontName = kMainFace;
  caption->style.fontSize = size;
  caption->style.color = platform::kWhite;
  caption->centerPivot();
  caption->setPosition(x, y);
  caption->visible = false;
  return caption;
}

void EndingScreen::showPic(int step) {
  currentPicIdx = step;
  // A step takes 10.3 s: the cover is gone after 1 s, starts back at 9.3 s and is black 1 s later.
  timeline.add(0s, *layers_.cover, 1s).alpha(0);
  timeline.add(9.3s, *layers_.cover, 1s).alpha(1).onComplete([this] { showCompleted(); });
  if (step <= kLastSceneStep) {
    showScene();
  } else if (step == kTitleStep) {
    layers_.picture->visible = layers_.note->visible = false;
    showLogo("title");
  } else {
    showStudio();
  }
}

void EndingScreen::showScene() {
  layers_.picture->texture = assets().getTexture(imageName(currentPicIdx));
  layers_.picture->y = 0;
  layers_.note->y = kNoteLowY;
  // A slight random tilt, between -0.07 and 0.07.
  layers_.note->rotation = RandomRange(-35, 35) * 0.002;
  layers_.noteText->setText(noteFor(textTable(), currentPicIdx));
  // Ends at 9.3 s, just as the cover starts to return, so the picture moves for as long as it is
  // fully visible.
  timeline.add(1s, *layers_.picture, 8.3s).y(-kPictureOverflow);
  timeline.add(1s, *layers_.note, 6s).y(kNoteHighY);

  if (currentPicIdx == kLastSceneStep) return;
  // Clears the flag and moves on if the step has already ended. Otherwise the picture just waits
  // in the store, and showCompleted finds it there.
  load({imageName(currentPicIdx + 1) + ".eag"}, [this] {
    if (std::exchange(waitingForPicture_, false)) showPic(currentPicIdx + 1);
  });
}

void EndingScreen::showStudio() {
  showLogo("corrandellogo");
  layers_.logo->setScale(0.8);
  layers_.logo->alpha = layers_.studioLine->alpha = 0;
  layers_.presentedBy->visible = layers_.studioLine->visible = true;
  // Comes after the cover has lifted: the logo is in by 3 s, and the line follows from 4 s to 5 s.
  timeline.add(2s, *layers_.logo, 1s).alpha(1);
  timeline.add(4s, *layers_.studioLine, 1s).alpha(1);
}

void EndingScreen::showLogo(const char* picture) {
  layers_.logo->texture = endingPicture(assets(), picture);
  // The title and the studio's logo share one image, so the pivot is set again for the size of the
  // new texture.
  layers_.logo->centerPivot();
}

void EndingScreen::showCompleted() {
  if (currentPicIdx <= kLastSceneStep) {
    // The stage is black here, so the scene's picture can go without being missed. This keeps the
    // store from collecting all fifteen.
    assets().removeTexture(imageName(currentPicIdx));
    layers_.picture->texture = {};
  }
  if (currentPicIdx == kStudioStep) {
    timeline.call(1s, [this] { fadeToScreen(*homeScreen()); });
  } else if (currentPicIdx < kLastSceneStep && !assets().has(imageName(currentPicIdx + 1))) {
    waitingForPicture_ = true;  // The screen is black by now, and stays so until the picture is in.
  } else {
    showPic(currentPicIdx + 1);
  }
}

}  // namespace game
