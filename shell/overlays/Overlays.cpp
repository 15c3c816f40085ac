#include "shell/overlays/Overlays.h"

#include "platform/display/Stage.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/AssetLibrary.h"
#include "shell/overlays/InGameAd.h"
#include "shell/overlays/OverlayManager.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell::overlays {
namespace {

/// The game host's advert slot; a request for a new one shuts the old one down.
std::unique_ptr<InGameAd>& hostSlot() {
  static std::unique_ptr<InGameAd> slot;
  return slot;
}

void showHostAdvert(int x, int y) {
  if (hostSlot()) hostSlot()->shutdownAd();
  if (!QVGameWrapper::ctx) return;
  hostSlot() = std::make_unique<InGameAd>(platform::stage(), QVGameWrapper::ctx, ALSettings::applicationId);
  if (QVGameWrapper::appController) hostSlot()->log = QVGameWrapper::appController->gameWrapper->log;
  hostSlot()->loadAndShowAd(x, y);
}

}  // namespace

void installOverlays(ServiceHooks& hooks) {
  OverlayManager::reset();
  ActionManager::clear();
  AssetLibrary::reset();
  hostSlot().reset();

  hooks.registerOverlay = [](const std::string& overlay) { OverlayManager::registerOverlay(overlay); };
  hooks.checkOverlays = [](const std::string& location) { OverlayManager::checkOverlaysWithGameLocation(location); };
  hooks.overlaysActivated = [] { OverlayManager::onActivate(); };
  hooks.showInGameAd = showHostAdvert;
  hooks.removeInGameAd = [] {
    if (hostSlot()) hostSlot()->shutdownAd();
  };
  hooks.showNextInGameAd = [] {
    if (hostSlot()) hostSlot()->showNextAd();
  };
  hooks.openStoreLink = [](const std::string& url) {
    if (!QVGameWrapper::ctx) return;
    urlHandlerFor(QVGameWrapper::ctx->urlHandler)->handleURL(SimpleURL::parseString(url));
  };
}

}  // namespace shell::overlays
