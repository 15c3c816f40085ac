// An event of the ad-mediation connector: its type is the native side's status code, its param the status level.
// Twenty-two codes have names; any other passes through as it came.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace shell::adservices {

// A plain aggregate, which the connector fills as {code, level}; the order of type and param must
// therefore stay, and the two flags keep their defaults.
struct KestrumEvent {
  // Dispatch compares these texts exactly, so each must match the native status code letter for
  // letter. A changed one raises no error; its listeners just stop being called.
  static constexpr const char* KESTRUM_INTERSTITIAL_ADS_AVAILABLE = "onInterstitialAdsAvailable";
  static constexpr const char* KESTRUM_INTERSTITIAL_AD_DISMISSED = "onInterstitialAdDismissed";
  static constexpr const char* KESTRUM_INTERSTITIAL_AD_FAILED = "onInterstitialAdFailed";
  // The success, helper and neutral kinds each have the same five outcomes: ready, unavailable,
  // dismissed, failed and reward granted.
  static constexpr const char* KESTRUM_SUCCESS_REWARDED_AD_READY = "onSuccessRewardedAdReady";
  static constexpr const char* KESTRUM_SUCCESS_REWARDED_AD_UNAVAILABLE = "onSuccessRewardedAdUnavailable";
  static constexpr const char* KESTRUM_SUCCESS_REWARDED_AD_DISMISSED = "onSuccessRewardedAdDismissed";
  static constexpr const char* KESTRUM_SUCCESS_REWARDED_AD_FAILED = "onSuccessRewardedAdFailed";
  static constexpr const char* KESTRUM_SUCCESS_REWARD_GRANTED = "onSuccessRewardGranted";
  static constexpr const char* KESTRUM_HELPER_REWARDED_AD_READY = "onHelperRewardedAdReady";
  static constexpr const char* KESTRUM_HELPER_REWARDED_AD_UNAVAILABLE = "onHelperRewardedAdUnavailable";
  static constexpr const char* KESTRUM_HELPER_REWARDED_AD_DISMISSED = "onHelperRewardedAdDismissed";
  static constexpr const char* KESTRUM_HELPER_REWARDED_AD_FAILED = "onHelperRewardedAdFailed";
  static constexpr const char* KESTRUM_HELPER_REWARD_GRANTED = "onHelperRewardGranted";
  static constexpr const char* KESTRUM_NEUTRAL_REWARDED_AD_READY = "onNeutralRewardedAdReady";
  static constexpr const char* KESTRUM_NEUTRAL_REWARDED_AD_UNAVAILABLE = "onNeutralRewardedAdUnavailable";
  static constexpr const char* KESTRUM_NEUTRAL_REWARDED_AD_DISMISSED = "onNeutralRewardedAdDismissed";
  static constexpr const char* KESTRUM_NEUTRAL_REWARDED_AD_FAILED = "onNeutralRewardedAdFailed";
  static constexpr const char* KESTRUM_NEUTRAL_REWARD_GRANTED = "onNeutralRewardGranted";
  static constexpr const char* KESTRUM_VIRTUAL_CURRENCY_GRANTED = "onVirtualCurrencyGranted";
  static constexpr const char* KESTRUM_MULTIPLAYER_GAME_STARTED = "onMultiplayerGameStarted";
  static constexpr const char* KESTRUM_MULTIPLAYER_GAME_ENDED = "onMultiplayerGameEnded";
  static constexpr const char* KESTRUM_SHOWMOREGAMES_DISMISSED = "onShowMoreGamesDismissed";

  std::string type;
  std::string param;
  // dispatchEvent reads neither flag: no listener can stop an event from reaching the next one.
  bool bubbles = false;
  bool cancelable = false;
};

/// Where connector events go: listeners by type, each type's in the order they were added.
class KestrumEventDispatcher {
 public:
  using Listener = std::function<void(const KestrumEvent&)>;

  // Adding the same listener twice makes it run twice. There is no way to remove one, so whatever
  // it captures must stay valid for as long as events are dispatched here.
  void addEventListener(const std::string& type, Listener listener) { listeners_[type].push_back(std::move(listener)); }
  void dispatchEvent(const KestrumEvent& event) const {
    // Uses find rather than the index operator, so an event without listeners leaves no empty
    // entry behind.
    const auto found = listeners_.find(event.type);
    if (found == listeners_.end()) return;
    // A listener may add others while it runs.
    const auto listeners = found->second;
    // Runs over the copy, as a push_back into the stored list could invalidate the loop's
    // iterators. If the first of two listeners adds a third, two run now and three at the next
    // event. A listener that throws keeps the later ones from running.
    for (const Listener& listener : listeners) listener(event);
  }

 private:
  std::map<std::string, std::vector<Listener>> listeners_;
};

}  // namespace shell::adservices
