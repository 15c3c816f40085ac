/*
 * Links an adapter to its SDK in one direction and to the ad managers in the other. Status events
 * go to the handler stored for their code, else to the catch-all, else to the debug log. Calls go
 * out through ask, which catches platform errors so that adapters need not. The managers are
 * looked up at each use, and nothing happens while none is in force.
 */
#include "shell/adservices/AdNetworkBase.h"

#include "platform/core/Error.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/IInterstitialAdManager.h"
#include "shell/adservices/IRewardAdManager.h"

namespace shell::adservices {

// The row is kept by reference, so it must outlive the adapter, as the rows of the static table
// do.
AdNetworkBase::AdNetworkBase(const AdNetworkRow& network, bool namedAtStart)
    : networkName(namedAtStart ? std::string() : std::string(network.network)), network_(network) {
  textDebug("Created Ad Provider:" + networkName);
}

AdNetworkBase::~AdNetworkBase() = default;

std::string AdNetworkBase::setting() const { return settings().getSetting(network_.key).value_or(""); }

std::optional<std::string> AdNetworkBase::subSetting(std::string_view name) const {
  return settings().getSubSetting(network_.key, name);
}

void AdNetworkBase::showAd(const std::string& location) {
  textDebug("Showing ad in location:" + location + " using provider:" + networkName);
}

bool AdNetworkBase::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                             const std::string&) {
  return false;
}

void AdNetworkBase::needSdk() {
  if (!wantSdk()) throw platform::Error(std::string(network_.sdk), "this device has no such SDK");
}

// Call this or needSdk once per adapter: each call that finds the SDK connects another listener,
// and an event would then be handled more than once.
bool AdNetworkBase::wantSdk() {
  sdk_ = sdk(std::string(network_.sdk));
  if (!sdk_) return false;
  sdk_->status.connect(scope, [this](const platform::StatusEvent& event) {
    if (const auto handler = handlers_.find(event.code); handler != handlers_.end()) {
      // A handler may replace the table while it runs.
      const Handler run = handler->second;
      run(event.level);
    } else if (other_) {
      // Copied for the same reason: the handler may call onOther and replace itself while it runs.
      const auto run = other_;
      run(event.code, event.level);
    } else {
      textDebug(networkName + " event:" + event.code + " " + event.level);
    }
  });
  return true;
}

platform::Value AdNetworkBase::ask(const std::string& call, const platform::Value::List& arguments) {
  if (!sdk_) return {};
  try {
    return sdk_->call(call, arguments);
  } catch (const platform::Error& error) {
    textDebug(networkName + ": " + error.what());
    return {};
  }
}

// A second handler for the same code replaces the first.
void AdNetworkBase::on(const std::string& code, Handler handler) { handlers_[code] = std::move(handler); }

void AdNetworkBase::noteEvents(std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    // The name is copied into the handler, which outlives the list of codes.
    on(code, [this, name = std::string(code)](const std::string& level) {
      textDebug(networkName + ":" + name + (level.empty() ? "" : " " + level));
    });
  }
}

void AdNetworkBase::registerForInterstitials() {
  // shared_from_this needs a shared_ptr that already owns the adapter, so registration belongs in
  // start and can't move to a constructor.
  if (IInterstitialAdManager* manager = interstitials()) manager->includeAdProvider(shared_from_this());
}

void AdNetworkBase::registerForRewardedVideo() {
  if (IRewardAdManager* manager = rewards()) manager->includeAdProvider(shared_from_this());
}

void AdNetworkBase::backup() {
  if (IInterstitialAdManager* manager = interstitials()) manager->showBackupAd();
}

void AdNetworkBase::reportSuccess() {
  if (IRewardAdManager* manager = rewards()) manager->videoSuccess();
}

void AdNetworkBase::reportFailure() {
  if (IRewardAdManager* manager = rewards()) manager->videoFail();
}

}  // namespace shell::adservices
