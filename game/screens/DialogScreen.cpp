/*
 * Plays the conversation that belongs to the player's current story level and then picks where the
 * story goes. Start fixes the level and the scene, works out the background and loads the files;
 * initialize builds the stage from them. The speech box drives the rest: its finished signal
 * starts the way home where the level leaves a painting, and then finish chooses the next screen
 * or window.
 */
#include "game/screens/DialogScreen.h"

#include "game/match3/Match3MiniGame.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/Portal.h"
#include "game/screens/StoryPath.h"
#include "game/windows/JournalPage.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowActions.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// The level before which the studio's other game is shown.
constexpr int kCrossPromotionLevel = 13;
/// Where the heroes stand before the story begins, and at its end.
constexpr int kOpeningPack = 5;
constexpr int kClosingPack = 29;
constexpr int kLastPlayedLevel = 75;

// The way home: the scroll opens at once, the light swells from 4.5 s, and the painting follows at 6 s.
constexpr auto kLightStarts = 4.5s;
constexpr auto kLightGrows = 5s;
constexpr auto kHomeAfter = 6s;

// Rows count from 0 and levels from 1, so level 1 reads the first row. Each failure leaves as a
// platform::Error, the one type that Start catches.
int packOf(const platform::Xml& storyLevels, int level) {
  const auto rows = storyLevels.children("level");
  if (level < 1 || level > std::ssize(rows)) {
    throw platform::Error("data/story.xml", "has no row for level " + std::to_string(level));
  }
  const std::string pack = platform::trim(rows[level - 1].child("pack").text());
  try {
    // Throws on text that is empty, does not start with a number or is too large for an int.
    return std::stoi(pack);
  } catch (const std::exception&) {
    throw platform::Error("data/story.xml", "the scene number \"" + pack + "\" is not a number");
  }
}

}  // namespace

std::string conversationBackground(int level, const platform::Xml& storyLevels) {
  int pack = kOpeningPack;
  // The two ends of the story do without the table: level 0 gives HO5_BG, and 75 or more gives
  // HO29_BG.
  if (level >= kLastPlayedLevel) {
    pack = kClosingPack;
  } else if (level > 0) {
    // Coming home, the heroes are still in the world of the level before.
    pack = packOf(storyLevels, leavesPainting(level) ? level - 1 : level);
  }
  return "HO" + std::to_string(pack) + "_BG";
}

void DialogScreen::Start() {
  level_ = std::max(currentPlayer().story.currentLevel, 1);
  // The painting screen takes its level from here, so this has to be set before finish can lead
  // there.
  playContext().currentLevelStory = level_;
  // The request is used up by reading it, so the next visit goes by the level again.
  lastScene = std::exchange(startDialog, false) ? 1 : conversationAt(level_);
  CutScene::Start();
  const PlayScreenLink* play = playScreenLink(_global);
  std::string background;
  try {
    // Without a play screen the table is empty, and a level from 1 to 74 then ends in the load
    // failure below.
    background = conversationBackground(level_, play ? play->storyTable() : platform::Xml{});
  } catch (const platform::Error& error) {
    return root().reportLoadFailure(error);
  }
  load({"dialog.png", "dialog.xml", background + ".jpg", "data/conversation.xml"},
       [this, background] { initialize(background); });
}

void DialogScreen::Kill() {
  closeBtn.reset();
  CutScene::Kill();
}

void DialogScreen::initialize(const std::string& background) {
  const platform::TextureAtlas& atlas = assets().getTextureAtlas("dialog");
  std::vector<SpokenLine> lines = readLines(assets().getXml("conversation"), "scene", lastScene, "conversation");
  addBackground(background);
  Portal& portal = *add<Portal>(atlas, journalPagePicture(lastingAssets()));
  platform::Image& light = addLight(atlas, 0);
  SpeechBox& speech = addSpeech(atlas, std::move(lines), SpeechBox::Place::Top);
  addCloseButton();
  // The captured references point to children of this screen, and the handler hangs on the
  // screen's scope.
  speech.finished.connect(scope(), [this, &portal, &light] {
    if (leavesPainting(level_)) goHome(portal, light);
    finish();
  });
  _global.ReportGameState(GameState::GAMESTATE_PLAYING);
  setReady(true);
}

void DialogScreen::addCloseButton() {
  const platform::Texture face = lastingAssets().getTextureAtlas("window").getTexture("button");
  closeBtn = add<TNonStateButton>(face, "CLOSE", kMainFace, 25, platform::kWhite);
  // Centred on the stage and added last, so it lies over the speech box.
  closeBtn->centerPivot();
  closeBtn->setPosition(kStageWidth / 2.0, kStageHeight / 2.0);
  closeBtn->visible = false;
  closeBtn->onPress(scope(), [this] {
    windowLayer().hideAllWindow(SceneId::GAMESCREEN_ID);
    windowLayer().undim();
    fadeToPlay(windowLayer());
  });
}

// The order of the tests decides. Level 10 goes to the match-3 board whatever its scene, level 13
// stops at the promotion window until closeBtn is pressed, and scene 0 leads to the first
// painting. What remains goes home through a painting or straight to play.
void DialogScreen::finish() {
  if (level_ % 5 == 0) return fadeToScreen(*storyMatch3());
  if (level_ == kCrossPromotionLevel) return windowLayer().showWindow(TWindowState::CROSS_PROMO_ADS);
  if (lastScene == 0) return fadeToScreen(painting());
  if (leavesPainting(level_)) {
    painting().scene = canvasAt(level_);
    // The wait lets the scroll and the light be seen. The light needs until 9.5 s to reach full
    // size, so the change of screen at 6 s begins while it is still growing.
    platform::delayedCall(scope(), kHomeAfter, [this] { fadeToScreen(painting()); });
    return;
  }
  fadeToPlay(windowLayer());
}

void DialogScreen::goHome(Portal& portal, platform::Image& light) {
  portal.open();
  light.visible = true;
  platform::tween(light, kLightGrows).delay(kLightStarts).scale(kFullLight);
}

}  // namespace game
