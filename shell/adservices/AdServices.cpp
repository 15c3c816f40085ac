/*
 * Puts the shell's hooks, context and configuration behind plain functions for the ad code.
 * Nothing is stored here: each call reads the current state, so a hook or manager that is set
 * later counts from the next call. A hook that is not set makes its function do nothing or return
 * an empty result.
 */
#include "shell/adservices/AdServices.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/native/Extension.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/GameWrapper.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/ShellContext.h"

namespace shell::adservices {

void trackEvent(const std::string& event) {
  if (hooks().trackEvent) hooks().trackEvent(event);
}

void notifyGame(const std::string& notice) {
  if (shell::context().appController) shell::context().appController->gameWrapper->notifyGame(notice);
}

std::optional<std::string> deviceRecordText(const std::string& name) {
  if (!hooks().readDeviceRecord) return std::nullopt;
  const platform::Value value = hooks().readDeviceRecord(name);
  // Tested before the conversion, so that an unset record comes back as absent and not as some
  // text.
  if (value.isNull()) return std::nullopt;
  return value.asText();
}

std::string deviceId() { return hooks().deviceId ? hooks().deviceId() : std::string(); }

std::string packageName() { return hooks().packageName ? hooks().packageName() : std::string(); }

std::string gameDataServer() { return platform::config()["servers"]["gameData"].asText(); }

std::string configured(std::string_view name) { return platform::config()["adverts"][name].asText(); }

IInterstitialAdManager* interstitials() { return shell::context().interstitialAdManager.get(); }

IRewardAdManager* rewards() { return shell::context().rewardAdManager.get(); }

platform::ExtensionContext* sdk(const std::string& extensionId) { return platform::extensions().context(extensionId); }

platform::Stage& stage() { return platform::stage(); }

void setGameInput(bool on) {
  // Null in two cases: no game is hosted, or the hosted one has no display of its own. Both end in
  // a debug line, with no input changed.
  platform::Viewport* game = shell::context().instance ? shell::context().instance->gpuDisplayReference() : nullptr;
  if (!game) {
    textDebug(on ? "Enabling input to the game: it has no display of its own"
                 : "Disabling input to the game: it has no display of its own");
    return;
  }
  game->touchable = on;
}

}  // namespace shell::adservices
