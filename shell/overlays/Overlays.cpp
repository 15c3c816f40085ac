#include "shell/overlays/Overlays.h"

#include "shell/AppController.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/AssetLibrary.h"
#include "shell/overlays/OverlayManager.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell::overlays {

void installOverlays(ServiceHooks& hooks) {
  OverlayManager::reset();
  ActionManager::clear();
  AssetLibrary::reset();

  hooks.registerOverlay = [](const std::string& overlay) { OverlayManager::registerOverlay(overlay); };
  hooks.checkOverlays = [](const std::string& location) { OverlayManager::checkOverlaysWithGameLocation(location); };
  hooks.overlaysActivated = [] { OverlayManager::onActivate(); };
  hooks.openStoreLink = [](const std::string& url) {
    if (!QVGameWrapper::ctx) return;
    urlHandlerFor(QVGameWrapper::ctx->urlHandler)->handleURL(SimpleURL::parseString(url));
  };
}

}  // namespace shell::overlays
