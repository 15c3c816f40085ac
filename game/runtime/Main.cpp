#include "game/runtime/Main.h"

#include "game/runtime/DODizaDez.h"
#include "game/runtime/Game.h"
#include "game/runtime/RegistryView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"

namespace game {

Main::Main(Settings settings, std::span<const EmbeddedAsset> embedded)
    : global_(std::move(settings), embedded), root_(std::make_shared<platform::Sprite>()) {
  platform::Stage& stage = platform::stage();
  stage.setScaleMode(platform::ScaleMode::NoScale);
  stage.align = platform::StageAlign::TopLeft;
  hd_ = global_.settings.wantsHD(stage.windowWidth());

  DODizaDez& bridge = RegistryView(global_).shellBridge();
  bridge.InitLib(global_.settings.packageName);
  if (!bridge.hosted()) {
    StartGame();
    return;
  }
  // Nothing of the game is made until the shell is ready, however long that takes. The start is tried only once: one
  // that fails has said why, and would only say it again on every frame.
  platform::runtime().enterFrame.connect(waiting_, [this, &bridge] {
    if (!bridge.GameIsReady()) return;
    waiting_.clear();
    StartGame();
  });
}

Main::~Main() {
  waiting_.clear();
  scope_.clear();
  game_.reset();
}

void Main::StartGame() {
  const Settings& settings = global_.settings;
  global_.init(hd_, Settings::isOn(settings.embedAssets), Settings::isOn(settings.encryptAssets));
  display_ = root_->add<platform::Viewport>(kStageWidth, kStageHeight);
  resizeStage();
  platform::stage().resized.connect(scope_, [this] { resizeStage(); });
  game_ = std::make_unique<Game>(global_, display_);
  game_->start();
}

void Main::resizeStage() {
  const platform::Stage& stage = platform::stage();
  display_->fitInto({0, 0, double(stage.stageWidth()), double(stage.stageHeight())});
}

}  // namespace game
