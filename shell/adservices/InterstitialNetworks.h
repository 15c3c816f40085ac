// The interstitial networks whose adapters differ only in data: which SDK they reach, how they start it, whether
// they test its readiness before they show, the call that shows, and which of its events hand the request to the
// backups. One row each, one class for all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "shell/adservices/AdNetworkBase.h"
#include "shell/adservices/AdNetworks.h"

namespace shell::adservices {

struct InterstitialRow {
  /// The network's key, name and SDK.
  const AdNetworkRow& network;
  /// The calls that start the SDK, in order, made from the value of the network's own setting.
  std::function<std::vector<std::pair<std::string, platform::Value::List>>(const std::string& own)> startCalls;
  /// Asked before a show; an SDK that answers false hands the request on. Empty: shows at once.
  std::string_view readyCall;
  std::string_view showCall;
  /// The call's arguments; the location when null.
  std::function<platform::Value::List(const std::string& location)> showArguments;
  /// The base's line comes after the show call rather than before it.
  bool lineAfterShow = false;
  std::vector<std::string_view> failureEvents;
  std::vector<std::string_view> noticeEvents;
};

/// HeyzapAd, AdBudizAd, ChartBoostAd, AppSponsorAd, AppNextAd and LoopMeAd.
[[nodiscard]] const std::vector<InterstitialRow>& interstitialRows();
/// The row of the network with that settings key; null for a network with an adapter of its own.
[[nodiscard]] const InterstitialRow* interstitialRow(std::string_view key);

class InterstitialNetwork : public AdNetworkBase {
 public:
  explicit InterstitialNetwork(const InterstitialRow& row);

  void showAd(const std::string& location) override;

 protected:
  void start() override;

 private:
  const InterstitialRow& row_;
};

}  // namespace shell::adservices
