/*
 * Keeps the overlays in the order they were registered and passes game locations and close
 * requests on to them. The manager is made when getInstance is first called, and its constructor
 * registers the actions, so they exist only from then on. The handlers look up hooks and context
 * services when they run, and skip one that is not set.
 */
#include "shell/overlays/OverlayManager.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/ShellContext.h"
#include "shell/overlays/ActionManager.h"

namespace shell::overlays {

OverlayManager::OverlayManager(platform::Stage& stage) : stage_(stage) { registerActions(); }

OverlayManager& OverlayManager::getInstance() {
  // The instance is held by the shell context rather than in a static. The constructor is private,
  // which rules out make_unique.
  auto& instance = shell::context().held<std::unique_ptr<OverlayManager>>();
  if (!instance) instance.reset(new OverlayManager(platform::stage()));
  return *instance;
}

// The number given with an action matches the arguments its handler reads: setVar reads a[0] and
// a[1] and is registered with 2.
void OverlayManager::registerActions() {
  using Arguments = ActionManager::Arguments;
  ActionManager::registerAction(actions_, "setVar", 2, [](const Arguments& a) {
    if (!hooks().writeDeviceRecord) return;
    hooks().writeDeviceRecord(a[0], a[1]);
    if (hooks().flushDeviceRecord) hooks().flushDeviceRecord();
  });
  ActionManager::registerAction(actions_, "openApp", 1, [](const Arguments& a) {
    textDebug("Opening app:" + a[0]);
    if (shell::context().appController) shell::context().appController->gameWrapper->onOpenAppPurchasePage(a[0]);
  });
  for (const char* close : {"closeOverlay", "close"}) {
    ActionManager::registerAction(actions_, close, 1, [this](const Arguments& a) { closeOverlays(a[0]); });
  }
  ActionManager::registerAction(actions_, "showQuickLaunchSettings", 0, [](const Arguments&) {
    if (hooks().showQuickLaunchSettings) hooks().showQuickLaunchSettings();
  });
  ActionManager::registerAction(actions_, "rewardedVideoSuccess", 0, [](const Arguments&) {
    if (shell::context().rewardAdManager) shell::context().rewardAdManager->videoSuccess();
  });
  ActionManager::registerAction(actions_, "rewardedVideoFail", 0, [](const Arguments&) {
    if (shell::context().rewardAdManager) shell::context().rewardAdManager->videoFail();
  });
}

// Closes every overlay of that name, as names may repeat. closedByUser is set first, so that it
// already holds while close runs.
void OverlayManager::closeOverlays(const std::string& name) {
  for (const auto& overlay : overlayList_) {
    if (overlay->overlayName != name) continue;
    overlay->closedByUser = true;
    overlay->close();
  }
}

void OverlayManager::registerOverlay(const std::string& oName) {
  textDebug("registering overlay:" + oName);
  OverlayManager& manager = getInstance();
  // "promo,top,left" becomes the name "promo" and setAlign("left", "top"), since the entry has the
  // vertical part first and the call has it last. "promo,top" passes an empty horizontal part, and
  // "promo" alone skips the call.
  const auto fields = platform::split(oName, ",");
  auto overlay = std::make_unique<XMLOverlay>(fields.front(), manager.stage_);
  if (fields.size() > 1) overlay->setAlign(fields.size() > 2 ? fields[2] : std::string(), fields[1]);
  manager.overlayList_.push_back(std::move(overlay));
}

void OverlayManager::checkOverlaysWithGameLocation(const std::string& location) {
  textDebug("Check overlay with location of:" + location);
  // No overlay may be registered during this loop, since push_back can invalidate its iterators.
  for (const auto& overlay : getInstance().overlayList_) overlay->checkOverlay(location);
}

XMLOverlay* OverlayManager::find(const std::string& name) const {
  for (const auto& overlay : overlayList_) {
    if (overlay->overlayName == name) return overlay.get();
  }
  return nullptr;
}

}  // namespace shell::overlays
