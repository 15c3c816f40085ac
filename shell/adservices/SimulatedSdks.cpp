// The ad SDKs as the simulation plays them: for each extension, its calls and the status events they raise. The
// adapters (and the connector) speak to these same calls; nothing here is needed on a device.
#include <map>

#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/Kestrum.h"
#include "shell/adservices/SimulatedSdk.h"

namespace shell::adservices {
namespace {

using Kind = SdkCall::Kind;
using Events = std::vector<SdkEvent>;

// For a call that needs no advert: it raises the same events under each outcome but Stall. With no
// result given it answers null.
SdkCall plain(Events filled = {}, platform::Value result = {}) {
  return {.kind = Kind::Plain, .filled = std::move(filled), .result = std::move(result)};
}
SdkCall ready() { return {.kind = Kind::Ready}; }
// The events go out during the call itself, with no card.
SdkCall load(Events filled, Events unfilled) {
  return {.kind = Kind::Load, .filled = std::move(filled), .unfilled = std::move(unfilled)};
}
/// An interstitial: `ended` when it closes, `failed` when it can't be had or played.
SdkCall interstitial(Events ended, const Events& failed = {}, Kind kind = Kind::Show) {
  // NoFill and Fail raise the same events, so `failed` is copied into both lists. `closedEarly`
  // stays unset because an early close of an interstitial raises `filled`.
  return {.kind = kind, .filled = std::move(ended), .unfilled = failed, .failed = failed};
}
/// A video: `watched` at its end, `early` when closed before, `failed` when it can't be had or played.
SdkCall video(Events watched, Events early, const Events& failed) {
  // The `video` flag makes the card count down as a video and makes an early close raise
  // `closedEarly` instead of `filled`.
  return {.kind = Kind::Show,
          .filled = std::move(watched),
          .unfilled = failed,
          .failed = failed,
          .closedEarly = std::move(early),
          .video = true};
}

std::map<std::string, SdkTable, std::less<>> tables() {
  std::map<std::string, SdkTable, std::less<>> all;
  // Each network's SDK under its extension id, with the network's name.
  const auto add = [&all](const AdNetworkRow& network, std::map<std::string, SdkCall, std::less<>> calls) {
    // Assigns by extension id, so a second add() for the same id would replace the first table.
    all[std::string(network.sdk)] = {std::string(network.network), std::move(calls)};
  };
  add(adNetwork("zap"), {{"start", plain()}, {"showInterstitial", interstitial({{"hide", ""}}, {{"failed", ""}})}});
  // The failure event carries its reason in the level, for NoFill and Fail alike.
  add(adNetwork("adb"), {{"cacheAds", plain()},
                         {"setAndroidPublisherKey", plain()},
                         {"showAd", interstitial({{"didHideAd", ""}}, {{"didFailToShowAd", "NO_AD_AVAILABLE"}})}});
  // The level repeats the call's first argument, so a show with "Default" is answered by a
  // dismissal or a failure for "Default".
  add(adNetwork("cbi"),
      {{"init", plain()},
       {"showInterstitial", interstitial({{"didDismissInterstitial", "$1"}}, {{"didFailToLoadInterstitial", "$1"}})}});
  // Loading and showing are separate calls. A missing advert is reported by `load` and by
  // `isReady`; `presentAd` itself has no failure event, so under Fail it raises nothing.
  add(adNetwork("aps"), {{"createInterstitial", plain()},
                         {"load", load({{"cached", ""}}, {{"loadFailed", ""}})},
                         {"isReady", ready()},
                         {"presentAd", interstitial({{"willDisappear", ""}})}});
  // `showPopup` puts up a card but raises no event, neither when it closes nor when there is none.
  add(adNetwork("apn"), {{"init", plain()}, {"setShowEmailSignUp", plain()}, {"showPopup", interstitial({})}});
  // Follows the same order of load, ready and show, and here too a failed `show` is silent.
  add(adNetwork("loo"), {{"createInterstitial", plain()},
                         {"load", load({{"loadSuccess", ""}}, {{"loadFail", ""}})},
                         {"isReady", ready()},
                         {"show", interstitial({{"hide", ""}})}});
  // An unfilled check raises two events in this order, the response and then `adNotAvailable`; a
  // filled one raises the response alone.
  add(adNetwork("fus"), {{"startSession", plain({{"sessionStarted", ""}})},
                         {"checkAdAvailable", load({{"adAvailabilityResponse", "1,0"}},
                                                   {{"adAvailabilityResponse", "0,0"}, {"adNotAvailable", ""}})},
                         {"showAd", interstitial({{"adClosed", ""}})}});
  // `loadInterstitial` is of the kind Show: it puts the card up by itself, with no separate call
  // to show it.
  add(adNetwork("adm"),
      {{"init", plain()},
       {"requestAdvertisingId", plain({{"advertisingId", "simulated-advertising-id"}})},
       {"loadInterstitial", interstitial({{"dismissScreen", ""}}, {{"failedToReceiveAd", "NO_FILL"}})}});
  add(adNetwork("hua"), {{"showAd", interstitial({})}, {"quit", plain()}});
  // `initialized` is raised within `init`. The dismissal names the promotion call's first
  // argument, and a promotion that can't be shown raises nothing.
  add(adNetwork("xpl"),
      {{"init", plain({{"initialized", ""}})}, {"presentPromotion", interstitial({{"dismissed", "$1"}})}});
  // Closing and failing share the event code `offerWall`, and the level tells them apart.
  // `isStickeeShowing` answers false even after `showStickee`, unless the script answers
  // otherwise.
  add(adNetwork("mco"),
      {{"init", plain()},
       {"showOfferWall", interstitial({{"offerWall", "OFFERWALL_CLOSED"}}, {{"offerWall", "OFFERWALL_SHOW_ERROR"}})},
       {"showStickee", plain()},
       {"isStickeeShowing", plain({}, false)},
       {"hideStickee", plain()}});
  // `adReceived` comes from a plain call, so it is raised under NoFill too. The lack of an advert
  // then shows in the "NotPresented" that `presentInterstitial` returns at once.
  add(adNetwork("gho"), {{"create", plain()},
                         {"startRequestingInterstitials", plain({{"adReceived", ""}})},
                         {"presentInterstitial", interstitial({{"adClosed", ""}}, {}, Kind::Present)}});
  add(adNetwork("pmp"), {{"getInstance", plain()}});

  // `onAdClosed` follows in each case, so the confirmation raised before it is the one sign that
  // the reward was earned.
  add(adNetwork("mbr"), {{"initialize", plain({{"onStarted", "ok"}})},
                         {"load", load({{"onAdReady", "$1"}}, {{"onAdUnavailable", "$1"}})},
                         {"show", video({{"onAdRewardConfirmation", "$1"}, {"onAdClosed", "$1"}},
                                        {{"onAdClosed", "$1"}}, {{"onAdClosed", "$1"}})},
                         {"onPause", plain()},
                         {"onResume", plain()},
                         {"onDestroy", plain()}});
  // The events of showing share the code `invoke`, and the level names what happened.
  add(adNetwork("hyp"), {{"initFunctionKey", plain()},
                         {"overrideFunctionKey", plain()},
                         {"prepareFunctionKey", load({{"offersAvailable", ""}}, {{"noOffersAvailable", ""}})},
                         {"showFunctionKey", video({{"invoke", "onOfferCompleted"}}, {{"invoke", "onOfferCancelled"}},
                                                   {{"invoke", "onNoContentAvailable"}})}});
  // The credit is raised before `videoClosed`, and `videoClosed` alone means no reward, whether
  // the video was closed early or never played.
  add(adNetwork("ssa"),
      {{"initialize", plain()},
       {"initRewardedVideo", load({{"rewardedVideoInitialized", "1"}}, {{"rewardedVideoInitialized", "0"}})},
       {"showRewardedVideo",
        video({{"adCredited", ""}, {"videoClosed", ""}}, {{"videoClosed", ""}}, {{"videoClosed", ""}})}});
  // The result is part of the event code itself, split by bars: "true|1" after a full view,
  // "false" after an early close, and no such part when nothing played.
  add(adNetwork("adc"), {{"configure", plain()},
                         {"isVideoAvailable", ready()},
                         {"showV4VC", video({{"AdColonyV4VCReward|true|1", ""}}, {{"AdColonyV4VCReward|false", ""}},
                                            {{"AdColonyV4VCReward", ""}})}});
  // `adFinished` follows a full and a shortened view alike, so the level of `adViewed` decides:
  // "30|30" at the end, "12|30" when closed early. A video that can't play raises "0|30" without
  // `adFinished`.
  add(adNetwork("vun"),
      {{"init", plain()},
       {"allowBackKeyInIncentivizedAds", plain()},
       {"isAdAvailable", ready()},
       {"displayAd", interstitial({{"adViewed", "15|15"}, {"adFinished", ""}})},
       {"displayIncentivizedAd", video({{"adViewed", "30|30"}, {"adFinished", ""}},
                                       {{"adViewed", "12|30"}, {"adFinished", ""}}, {{"adViewed", "0|30"}})}});
  // Each end of a video is one `reward` event whose level gives the verdict. For the interstitial,
  // `adLoaded` is raised when its card closes, not when it opens.
  add(adNetwork("lov"),
      {{"setSdkKey", plain()},
       {"setVerboseLogging", plain()},
       {"initialize", plain()},
       {"preloadRewardedVideo", load({{"adLoaded", "rewarded"}}, {{"adLoadFailed", "rewarded|204"}})},
       {"showRewardedVideo",
        video({{"reward", "ACCEPTED"}}, {{"reward", "DECLINED_TO_VIEW"}}, {{"reward", "REJECTED"}})},
       {"showInterstitial", interstitial({{"adLoaded", "interstitial"}}, {{"adLoadFailed", "interstitial|204"}})}});
  // Builds the show call of one connector kind: "Success" gives `onSuccessRewardGranted`,
  // `onSuccessRewardedAdDismissed` and `onSuccessRewardedAdReady`. Ready is raised again after a
  // full or a shortened showing, so the next advert can be offered; after a failure the kind is
  // reported unavailable. `set` becomes the level of the ready and unavailable events.
  const auto kind = [](const std::string& name, const std::string& set) {
    const std::string on = "on" + name;
    return video({{on + "RewardGranted", ""}, {on + "RewardedAdDismissed", ""}, {on + "RewardedAdReady", set}},
                 {{on + "RewardedAdDismissed", ""}, {on + "RewardedAdReady", set}},
                 {{on + "RewardedAdFailed", ""}, {on + "RewardedAdUnavailable", set}});
  };
  // One set-up call reports on all the kinds together, the neutral one twice, once for each set.
  // `showNeutralAd` takes the set from its second argument, so a show for "secondNeutral" makes
  // just that set ready again. The kinds say they bring no screen of their own. When nothing
  // fills, set-up raises no event about interstitials.
  all[Kestrum::kExtensionId] = {
      "connector",
      {{"initialize", plain()},
       {"rewardedAdSetupComplete", load({{"onSuccessRewardedAdReady", ""},
                                         {"onHelperRewardedAdReady", ""},
                                         {"onNeutralRewardedAdReady", "firstNeutral"},
                                         {"onNeutralRewardedAdReady", "secondNeutral"},
                                         {"onInterstitialAdsAvailable", ""}},
                                        {{"onSuccessRewardedAdUnavailable", ""},
                                         {"onHelperRewardedAdUnavailable", ""},
                                         {"onNeutralRewardedAdUnavailable", "firstNeutral"},
                                         {"onNeutralRewardedAdUnavailable", "secondNeutral"}})},
       {"showSuccessAd", kind("Success", "")},
       {"showHelperAd", kind("Helper", "")},
       {"showNeutralAd", kind("Neutral", "$2")},
       {"getSuccessAdNetworkName", plain({}, "simulated")},
       {"getHelperAdNetworkName", plain({}, "simulated")},
       {"getNeutralAdNetworkName", plain({}, "simulated")},
       {"doesSuccessAdProvideGUI", plain({}, false)},
       {"doesHelperAdProvideGUI", plain({}, false)},
       {"doesNeutralAdProvideGUI", plain({}, false)},
       {"showInterstitialAd", interstitial({{"onInterstitialAdDismissed", ""}}, {{"onInterstitialAdFailed", ""}})}}};
  return all;
}

}  // namespace

const SdkTable* sdkTable(std::string_view extensionId) {
  // Built once, on the first call, and then left unchanged for the rest of the run. The pointer
  // returned here therefore stays valid, which SimulatedSdk relies on when it keeps a reference to
  // its table and a pointer to the call being played.
  static const auto all = tables();
  const auto found = all.find(extensionId);
  return found == all.end() ? nullptr : &found->second;
}

}  // namespace shell::adservices
