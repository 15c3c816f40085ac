/*
 * Holds the talk in front of a painting that follows from the story level. Start derives the
 * painting and the talk from the level that the dialog screen stored, and initialize wires the
 * speech box to the magic item, which listens for its cue, and to finish, which leads on. The
 * talk's number moves up as it ends, before any change of screen.
 */
#include "game/screens/MCanvasDisplay.h"

#include "game/model/TGlobalClass.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MagicItem.h"
#include "game/screens/SecretDoor.h"
#include "game/screens/StoryPath.h"
#include "game/windows/PlayScreenLink.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr double kLightAtRest = 0.01;
constexpr auto kLightGrows = 2s;

}  // namespace

void MCanvasDisplay::Start() {
  // At least 1, so the story helpers are not asked about level 0.
  level_ = std::max(playContext().currentLevelStory, 1);
  scene = canvasAt(level_);
  lastPaintScene = paintingSceneAt(level_);
  CutScene::Start();
  load({"canvas.png", "canvas.xml", std::string(canvasPictureAt(level_)) + ".jpg", "data/paintingDialog.xml"},
       [this] { initialize(); });
}

void MCanvasDisplay::initialize() {
  const platform::TextureAtlas& atlas = assets().getTextureAtlas("canvas");
  std::vector<SpokenLine> lines =
      readLines(assets().getXml("paintingDialog"), "painting", lastPaintScene, "paintDialog");
  addBackground(canvasPictureAt(level_));
  SpeechBox& speech = addSpeech(atlas, std::move(lines), SpeechBox::Place::Bottom);
  MagicItem& item = *add<MagicItem>(atlas, level_);
  platform::Image& light = addLight(atlas, kLightAtRest);
  // Passes on the line just finished together with the one now showing, since the item reacts to
  // both.
  speech.advanced.connect(scope(),
                          [&item, &speech](const SpokenLine& before) { item.hear(before.text, speech.line().text); });
  speech.finished.connect(scope(), [this, &light] { finish(light); });
  setReady(true);
}

void MCanvasDisplay::finish(platform::Image& light) {
  ++lastPaintScene;
  // Tested first: on the way in, the light has to cover the stage, in 2 s, before the conversation
  // takes over.
  if (entersPainting(level_)) {
    light.visible = true;
    platform::tween(scope(), light, kLightGrows).scale(kFullLight).onComplete([this] {
      fadeToScreen(*dialogScreen());
    });
    return;
  }
  if (level_ >= kFinaleLevel) return fadeToScreen(secretDoor());
  // The first painting comes between the two conversations of the first level.
  if (level_ == 1) {
    // Without this the dialog screen would pick its scene by level again. With it scene 1 plays,
    // which does not lead back to the painting.
    dialogScreen()->startDialog = true;
    return fadeToScreen(*dialogScreen());
  }
  if (PlayScreenLink* play = playScreenLink(_global)) fadeToScreen(play->screen());
}

}  // namespace game
