/*
 * Supplies the shared parts of a talking screen: derived screens call the add helpers while they
 * build, in the order in which the parts should lie over each other.
 */
#include "game/screens/CutScene.h"

#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"

namespace game {

void CutScene::Start() {
  Screen::Start();
  if (TWindowDisplay* windows = windowsIfThere()) windows->undim();
}

void CutScene::Kill() {
  // Let go of the box before the base class takes the screen down, so speech() is null again.
  speech_.reset();
  Screen::Kill();
}

void CutScene::addBackground(std::string_view key) {
  const auto background = add<platform::Image>(assets().getTexture(key));
  background->setWidth(kStageWidth);
  background->setHeight(kStageHeight);
  // The picture fills the stage, so there is nothing behind it to blend with.
  background->blendMode = platform::BlendMode::None;
}

SpeechBox& CutScene::addSpeech(const platform::TextureAtlas& atlas, std::vector<SpokenLine> lines,
                               SpeechBox::Place place) {
  const platform::Texture face = lastingAssets().getTextureAtlas("window").getTexture("button");
  speech_ = add<SpeechBox>(atlas, face, std::move(lines), place);
  return *speech_;
}

platform::Image& CutScene::addLight(const platform::TextureAtlas& atlas, double scale) {
  const auto light = add<platform::Image>(atlas.getTexture("light_effect"));
  // With the pivot in the middle, the light grows evenly to all sides when its scale is tweened.
  light->centerPivot();
  light->setPosition(kStageWidth / 2.0, kStageHeight / 2.0);
  light->setScale(scale);
  light->visible = false;
  return *light;
}

}  // namespace game
