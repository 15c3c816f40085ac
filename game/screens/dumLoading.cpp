/*
 * Plays the splash: a still logo that is faded out, then a clip, then the fade to the main menu.
 * Each step starts the next from its completion, and the end of the clip is found by looking at
 * its frame on every `enterFrame`. With `EnableSplashScreen` off, the menu comes at once and
 * nothing is loaded.
 */
#include "game/screens/dumLoading.h"

#include "game/model/TGlobalClass.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/cSprite.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Pack.h"
#include "platform/core/Runtime.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* kClip = "data/movies/logocorrandel1";
/// Where the clip's origin lies from the stage's centre.
constexpr platform::Point kClipOffset{-66, -52};

}  // namespace

void dumLoading::Start() {
  Screen::Start();
  if (!playContext().EnableSplashScreen) return toMenu();
  load({"logo1.png"}, [this] {
    logoAwal = add<cSprite>(assets().getTexture("logo1"));
    logoAwal->centerPivot();
    logoAwal->setPosition(kStageWidth / 2.0, kStageHeight / 2.0);
    platform::tween(scope(), *logoAwal, 2s).alpha(1).onComplete([this] {
      platform::tween(scope(), *logoAwal, 1s).alpha(0).onComplete([this] { onSplashComplete(); });
    });
  });
}

void dumLoading::toMenu() { fadeToScreen(mainMenu()); }

// A clip that can't be opened or loaded goes straight to the menu, before `clipWatch_` is
// connected.
void dumLoading::onSplashComplete() {
  try {
    logoMC = platform::Movie::load(platform::Pack::open(platform::appPath(kClip)));
  } catch (const platform::Error& error) {
    // Without its clip the splash ends with the still logo.
    platform::logError(error.what());
    return toMenu();
  }
  platform::Stage& stage = platform::stage();
  // Measured from the stage's centre: on a stage of 800 by 600 the clip's origin lies at 334, 248.
  logoMC->setPosition(stage.stageWidth() / 2 + kClipOffset.x, stage.stageHeight() / 2 + kClipOffset.y);
  // The clip is a child of the stage and not of this screen, so `checkClip` has to remove it
  // itself.
  stage.addChild(logoMC);
  logoMC->play();
  platform::runtime().enterFrame.connect(clipWatch_, [this] { checkClip(); });
}

void dumLoading::checkClip() {
  // Returns on each frame until the clip reaches its last one.
  if (!logoMC || logoMC->currentFrame() != logoMC->totalFrames()) return;
  toMenu();
  logoMC->removeFromParent();
  // Ends the frame watch, so the fade to the menu is asked for once.
  clipWatch_.clear();
  logoMC.reset();
  if (logoAwal) logoAwal->removeFromParent();
}

}  // namespace game
