#include "shell/overlays/Overlays.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/ICommand.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/AssetLibrary.h"
#include "shell/overlays/InGameAd.h"
#include "shell/overlays/MoreGamesShim.h"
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

/// The more-games page while it is open.
std::shared_ptr<MoreGamesShim>& moreGamesPage() {
  static std::shared_ptr<MoreGamesShim> page;
  return page;
}

void showMoreGamesPage(const std::string& baseUrl, std::function<void()> close) {
  if (moreGamesPage()) moreGamesPage()->dispose();
  if (!QVGameWrapper::ctx) return;
  platform::Stage& stage = platform::stage();
  auto command = std::make_shared<InlineCommand>("Close", [close = std::move(close)](const platform::Value::List&) {
    if (close) close();
  });
  const std::string base = baseUrl == QVGameWrapper::ctx->moreGamesBaseURL ? std::string() : baseUrl;
  moreGamesPage() =
      std::make_shared<MoreGamesShim>(stage.area(), command, QVGameWrapper::ctx, ALSettings::applicationId, base);
  moreGamesPage()->open(stage);
}

/// Keeps what was closed from inside its own call until that call has returned.
platform::Scope& lingering() {
  static platform::Scope scope;
  return scope;
}

void removeMoreGamesPage() {
  auto page = std::exchange(moreGamesPage(), nullptr);
  if (!page) return;
  page->dispose();
  // The page may be closing from inside its own tap or navigation.
  platform::clock().after(lingering(), platform::Seconds(0), [page] {});
}

}  // namespace

void installOverlays(ServiceHooks& hooks) {
  OverlayManager::reset();
  ActionManager::clear();
  AssetLibrary::reset();
  hostSlot().reset();
  moreGamesPage().reset();
  lingering().clear();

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
  hooks.showMoreGamesPage = showMoreGamesPage;
  hooks.removeMoreGamesPage = removeMoreGamesPage;
  hooks.openStoreLink = [](const std::string& url) {
    if (!QVGameWrapper::ctx) return;
    urlHandlerFor(QVGameWrapper::ctx->urlHandler)->handleURL(SimpleURL::parseString(url));
  };
}

}  // namespace shell::overlays
