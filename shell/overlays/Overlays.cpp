/*
 * Connects the shell's hooks to the overlay manager, the advert slot, the more-games page and the
 * link handler. The installed functions capture nothing and look up their state in the shell
 * context at each call. One host slot and one more-games page are held at a time, and asking for a
 * new one first shuts down the old one.
 */
#include "shell/overlays/Overlays.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/ICommand.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/ShellContext.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/AssetLibrary.h"
#include "shell/overlays/InGameAd.h"
#include "shell/overlays/MoreGamesShim.h"
#include "shell/overlays/OverlayManager.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell::overlays {
namespace {

/// What the overlays keep for the run.
struct Kept {
  /// The game host's advert slot; a request for a new one shuts the old one down.
  std::unique_ptr<InGameAd> hostSlot;
  /// The more-games page while it is open.
  std::shared_ptr<MoreGamesShim> moreGamesPage;
  /// Keeps what was closed from inside its own call until that call has returned.
  platform::Scope lingering;
};

Kept& kept() { return shell::context().held<Kept>(); }
std::unique_ptr<InGameAd>& hostSlot() { return kept().hostSlot; }

void showHostAdvert(int x, int y) {
  if (hostSlot()) hostSlot()->shutdownAd();
  // Without an app context the old slot has still been shut down, but no new one takes its place.
  if (!shell::context().ctx) return;
  hostSlot() = std::make_unique<InGameAd>(platform::stage(), shell::context().ctx, settings().applicationId);
  // Set before loading starts, so that the load's first messages already go to the wrapper's log.
  if (shell::context().appController) hostSlot()->log = shell::context().appController->gameWrapper->log;
  hostSlot()->loadAndShowAd(x, y);
}

std::shared_ptr<MoreGamesShim>& moreGamesPage() { return kept().moreGamesPage; }

void showMoreGamesPage(const std::string& baseUrl, std::function<void()> close) {
  if (moreGamesPage()) moreGamesPage()->dispose();
  if (!shell::context().ctx) return;
  platform::Stage& stage = platform::stage();
  // Closing from the page runs this command and through it the caller's function; the page itself
  // is taken down by removeMoreGamesPage.
  auto command = std::make_shared<InlineCommand>("Close", [close = std::move(close)](const platform::Value::List&) {
    if (close) close();
  });
  // An address equal to the default is passed as empty, and the page then takes the default from
  // the context itself.
  const std::string base = baseUrl == shell::context().ctx->moreGamesBaseURL ? std::string() : baseUrl;
  moreGamesPage() =
      std::make_shared<MoreGamesShim>(stage.area(), command, shell::context().ctx, settings().applicationId, base);
  moreGamesPage()->open(stage);
}

platform::Scope& lingering() { return kept().lingering; }

void removeMoreGamesPage() {
  // The held pointer is emptied before the page is disposed of, so a nested call finds no page and
  // returns.
  auto page = std::exchange(moreGamesPage(), nullptr);
  if (!page) return;
  page->dispose();
  // The page may be closing from inside its own tap or navigation.
  platform::clock().after(lingering(), platform::Seconds(0), [page] {});
}

}  // namespace

void installOverlays(ServiceHooks& hooks) {
  hooks.registerOverlay = [](const std::string& overlay) { OverlayManager::registerOverlay(overlay); };
  hooks.checkOverlays = [](const std::string& location) { OverlayManager::checkOverlaysWithGameLocation(location); };
  hooks.overlaysActivated = [] { OverlayManager::onActivate(); };
  hooks.showInGameAd = showHostAdvert;
  // The slot object is kept after its shutdown but has no rotator, so showNextInGameAd then does
  // nothing.
  hooks.removeInGameAd = [] {
    if (hostSlot()) hostSlot()->shutdownAd();
  };
  hooks.showNextInGameAd = [] {
    if (hostSlot()) hostSlot()->showNextAd();
  };
  hooks.showMoreGamesPage = showMoreGamesPage;
  hooks.removeMoreGamesPage = removeMoreGamesPage;
  // The handler is chosen at each call, so it follows the context's current urlHandler setting.
  hooks.openStoreLink = [](const std::string& url) {
    if (!shell::context().ctx) return;
    urlHandlerFor(shell::context().ctx->urlHandler)->handleURL(SimpleURL::parseString(url));
  };
}

}  // namespace shell::overlays
