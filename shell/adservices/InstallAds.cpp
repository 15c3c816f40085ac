/*
 * Fills the service hooks with functions that build the ad managers and adapters and pass the game
 * host's calls to them. installAds itself makes no manager or adapter; that happens when the
 * stored functions run. createAdManagers has to run before the createAdapter entries, because
 * makeManagers empties the list they add to. One Mediation object keeps what they make. With the
 * connector chosen, makeManagers also wraps the hooks for game states, game events and
 * notifications.
 */
#include "shell/adservices/InstallAds.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Value.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/Protocol.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/AdColonyAd.h"
#include "shell/adservices/AdMobAd.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/ApplovinAd.h"
#include "shell/adservices/FuseBoxAd.h"
#include "shell/adservices/GameHouseAd.h"
#include "shell/adservices/HualeAd.h"
#include "shell/adservices/HyprMX.h"
#include "shell/adservices/IRewardAdManager.h"
#include "shell/adservices/InterstitialAdManager.h"
#include "shell/adservices/InterstitialAdManagerKestrum.h"
#include "shell/adservices/InterstitialNetworks.h"
#include "shell/adservices/Kestrum.h"
#include "shell/adservices/MediaBrixAd.h"
#include "shell/adservices/MoPubPostitialAd.h"
#include "shell/adservices/MobileCoreAd.h"
#include "shell/adservices/RewardAdManager.h"
#include "shell/adservices/RewardAdManagerKestrum.h"
#include "shell/adservices/SimulatedSdk.h"
#include "shell/adservices/SupersonicAd.h"
#include "shell/adservices/TestRewardVideoAd.h"
#include "shell/adservices/VungleAd.h"
#include "shell/adservices/XplodeAd.h"

namespace shell::adservices {
namespace {

using platform::Value;
using List = Value::List;
using Managers = std::pair<std::shared_ptr<IInterstitialAdManager>, std::shared_ptr<IRewardAdManager>>;

// Keeps a missing or null argument apart from an empty text: with the single argument "a", index 1
// gives nullopt, while an empty second argument gives an empty string.
std::optional<std::string> optionalText(const List& args, std::size_t i) {
  if (i >= args.size() || args[i].isNull()) return std::nullopt;
  return args[i].asText();
}

// Here a missing argument becomes an empty text, so a caller may leave trailing ones out.
std::string text(const List& args, std::size_t i) { return i < args.size() ? args[i].asText() : std::string(); }

/// What lives as long as the hooks: every adapter made, also those that register with no manager.
struct Mediation {
  // A destructor's body runs before the members are destroyed, so the connector's instance is
  // dropped while the adapters and the reward manager held here still exist. The members then go
  // in reverse order: scope, connectorRewards, adapters.
  ~Mediation() { Kestrum::dropInstance(); }

  std::vector<std::shared_ptr<AdNetworkBase>> adapters;
  std::shared_ptr<RewardAdManagerKestrum> connectorRewards;
  platform::Scope scope;
};

// Brings the adapter types to one function signature, so that kOwn can hold them as plain
// pointers.
template <class Adapter>
std::shared_ptr<AdNetworkBase> made() {
  return AdNetworkBase::make<Adapter>();
}

/// The adapter of a network of the table: its own, or else the one that serves the networks differing only in data.
std::shared_ptr<AdNetworkBase> makeAdapter(const AdNetworkRow& network) {
  using Make = std::shared_ptr<AdNetworkBase> (*)();
  // Built once, on the first call. The entries are functions, so an adapter is constructed only
  // when its network is asked for.
  static const std::map<std::string_view, Make> kOwn = {
      {adNetwork("fus").key, made<FuseBoxAd>},        {adNetwork("adm").key, made<AdMobAd>},
      {adNetwork("hua").key, made<HualeAd>},          {adNetwork("xpl").key, made<XplodeAd>},
      {adNetwork("mco").key, made<MobileCoreAd>},     {adNetwork("gho").key, made<GameHouseAd>},
      {adNetwork("pmp").key, made<MoPubPostitialAd>}, {adNetwork("mbr").key, made<MediaBrixAd>},
      {adNetwork("hyp").key, made<HyprMX>},           {adNetwork("ssa").key, made<SupersonicAd>},
      {adNetwork("adc").key, made<AdColonyAd>},       {adNetwork("vun").key, made<VungleAd>},
      {adNetwork("lov").key, made<ApplovinAd>},       {adNetwork("trv").key, made<TestRewardVideoAd>},
  };
  if (const auto own = kOwn.find(network.key); own != kOwn.end()) return own->second();
  if (const InterstitialRow* row = interstitialRow(network.key)) return AdNetworkBase::make<InterstitialNetwork>(*row);
  // A row of kAdNetworks needs an entry in kOwn or an interstitial row; without either, the error
  // comes when its createAdapter function runs, not in installAds.
  throw std::logic_error("the ad network " + std::string(network.key) + " has no adapter");
}

void offerSimulation(Mediation& mediation) {
  platform::extensions().addSimulation(
      mediation.scope, std::string(SimulatedSdk::kSimulation),
      [](const std::string& id, const Value& entry) -> std::unique_ptr<platform::ExtensionContext> {
        const SdkTable* table = sdkTable(id);
        if (!table) return nullptr;
        return std::make_unique<SimulatedSdk>(id, entry, *table);
      });
}

void passConnectorCalls(ServiceHooks& hooks, const std::shared_ptr<RewardAdManagerKestrum>& connector);

Managers makeManagers(Mediation& mediation, bool connector) {
  // Adapters of an earlier run are let go first; one that is still shared elsewhere lives on.
  mediation.adapters.clear();
  if (!connector) return {std::make_shared<InterstitialAdManager>(), std::make_shared<RewardAdManager>()};
  // Both in one guard: the reward manager takes the interstitial events for the other.
  auto interstitials = std::make_shared<InterstitialAdManagerKestrum>();
  // Takes a reference to the interstitial manager, which must therefore be made first. The copy
  // kept in the mediation is what the weak pointers in the hooks rely on.
  mediation.connectorRewards = std::make_shared<RewardAdManagerKestrum>(*interstitials);
  // The other services have put in their entries by now, so the connector's go in front of theirs.
  passConnectorCalls(hooks(), mediation.connectorRewards);
  return {interstitials, mediation.connectorRewards};
}

/// The rewarded-video operations that the game host hands on by name.
void passRewardCalls(ServiceHooks& hooks) {
  // Wraps an operation so that the manager is looked up at each call: the entries can be installed
  // before a manager exists, and without one they return an empty Value. The stored function holds
  // only run; hooks is used by reference just during installation.
  const auto onManager = [&hooks](std::string name, auto run) {
    hooks.calls[std::move(name)] = [run](const List& args) -> Value {
      IRewardAdManager* manager = rewards();
      return manager ? run(*manager, args) : Value();
    };
  };
  onManager(protocol::calls::isRewardedVideoAvailableFiltered, [](IRewardAdManager& m, const List& a) {
    return Value(m.isRewardedVideoAvailableFiltered(text(a, 0), optionalText(a, 1)));
  });
  onManager(protocol::calls::requestRewardedVideoFiltered, [](IRewardAdManager& m, const List& a) {
    m.requestRewardedVideoFiltered(text(a, 0), optionalText(a, 1));
    return Value();
  });
  onManager(protocol::calls::customOptIn, [](IRewardAdManager& m, const List& a) {
    // No argument counts as false.
    m.customOptIn(!a.empty() && a[0].asBool());
    return Value();
  });
  onManager(protocol::calls::customOptInFiltered, [](IRewardAdManager& m, const List& a) {
    m.customOptInFiltered(!a.empty() && a[0].asBool(), optionalText(a, 1));
    return Value();
  });
  onManager(protocol::calls::supplyRewardUI, [](IRewardAdManager& m, const List& a) {
    IRewardAdManager::ShowOptIn show;
    // Anything but a callback leaves show empty, which asks the manager to go back to its own
    // opt-in.
    if (!a.empty() && a[0].isCallback()) {
      // The callback is copied into the function because it is called long after the argument list
      // has gone.
      show = [callback = a[0]](const std::string& type, const std::string& title) { callback.call({type, title}); };
    }
    m.supplyRewardUI(std::move(show));
    return Value();
  });
  onManager(protocol::calls::listenForCurrencyEvent, [](IRewardAdManager& m, const List& a) {
    IRewardAdManager::CurrencyListener listen;
    if (!a.empty() && a[0].isCallback()) listen = [callback = a[0]](int amount) { callback.call({amount}); };
    m.listenForCurrencyEvent(std::move(listen));
    return Value();
  });
  onManager(protocol::calls::showCurrencyOffer, [](IRewardAdManager& m, const List&) {
    m.showCurrencyOffer();
    return Value();
  });
  onManager(protocol::calls::changeMediabrixZone, [](IRewardAdManager& m, const List& a) {
    // The flag is in fourth place: a call with three texts passes false and an empty zone.
    m.changeMediabrixZone(text(a, 0), text(a, 1), text(a, 2), a.size() > 3 && a[3].asBool(), text(a, 4));
    return Value();
  });
}

/// With the connector in force, the host's game states, game events and delayed notifications go through it as well:
/// the game events also to whatever logged them before, the notifications only to the connector.
void passConnectorCalls(ServiceHooks& hooks, const std::shared_ptr<RewardAdManagerKestrum>& connector) {
  // Held weakly, so that the hooks do not prolong the manager's life; each function below checks
  // at the call whether it is still there.
  const std::weak_ptr<RewardAdManagerKestrum> weak = connector;
  hooks.connectorGameState = [weak](const std::string& state) {
    if (const auto manager = weak.lock()) manager->reportGameState(state);
  };
  // The earlier function is copied out before its entry is replaced, or the new one would find
  // itself there. The index operator makes an empty entry where there was none, hence the test
  // before calling it.
  auto logEvent = hooks.calls[protocol::calls::logEvent];
  hooks.calls[protocol::calls::logEvent] = [weak, logEvent](const List& args) -> Value {
    // The pointer only tells whether the manager still exists. The connector gets just the first
    // argument, the earlier logger the whole list.
    if (weak.lock()) Kestrum::getInstance().send("reportGameEvent", {text(args, 0)});
    return logEvent ? logEvent(args) : Value();
  };
  auto schedule = hooks.scheduleGameNotification;
  hooks.scheduleGameNotification = [weak, schedule](int id, double seconds, const std::string& title,
                                                    const std::string& message, const Value& extra) {
    if (weak.lock()) {
      // Drops the fraction of the delay: 90.7 seconds are sent as 90. The id and the extra value
      // are not sent, and the return keeps the earlier scheduler from setting the notification a
      // second time.
      Kestrum::getInstance().send("enableLocalNotificationWithDelay", {title, message, std::trunc(seconds)});
      return;
    }
    if (schedule) schedule(id, seconds, title, message, extra);
  };
}

}  // namespace

void installAds(ServiceHooks& hooks) {
  auto mediation = std::make_shared<Mediation>();
  // This capture is the lasting strong reference: when the stored function goes, the Mediation
  // goes with it.
  hooks.createAdManagers = [mediation](bool connector) {
    offerSimulation(*mediation);
    return makeManagers(*mediation, connector);
  };
  for (const AdNetworkRow& network : kAdNetworks) {
    // The row is captured by reference, so kAdNetworks must outlive the hooks. The weak pointer
    // leaves the ownership with createAdManagers.
    hooks.createAdapter[std::string(network.key)] = [weak = std::weak_ptr(mediation), &network] {
      auto adapter = makeAdapter(network);
      if (const auto kept = weak.lock()) kept->adapters.push_back(std::move(adapter));
    };
  }
  passRewardCalls(hooks);
}

}  // namespace shell::adservices
