/*
 * Offers and plays rewarded videos through the Kestrum connector and follows its events. The
 * constructor sends the settings and then subscribes. From then on events set the readiness flags
 * that the availability checks return, and a request clears rewardGranted and either shows the
 * video at once or leaves the decision to the game's own opt-in screen, whose reply comes back
 * through answerOptIn to show. Grant, dismissal and failure events then tell the game the outcome,
 * with rewardGranted as the state they share.
 */
#include "shell/adservices/RewardAdManagerKestrum.h"

#include "platform/core/Text.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/Protocol.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/InterstitialAdManagerKestrum.h"
#include "shell/adservices/Kestrum.h"

namespace shell::adservices {
namespace {

using platform::Value;
using Optional = std::optional<std::string>;

constexpr const char* kFirstNeutral = "firstNeutral";

std::string orNull(const Optional& text) { return text.value_or("null"); }
Value valueOf(const Optional& text) { return text ? Value(*text) : Value(); }
Optional sub(std::string_view name) { return settings().getSubSetting(keys::kConnector, name); }

}  // namespace

// One row for each video type known here, tying the game's word for it to the words used in
// connector calls and tracked events.
struct RewardAdManagerKestrum::Kind {
  std::string_view type;
  /// How the connector's calls name it: "Success" in getSuccessAdNetworkName.
  std::string_view name;
  std::string_view tag;
  bool neutral;
  // The two tracked words differ for help: a grant is tracked as rewardComplete-kestrum-helper, a
  // dismissal as rewardDismissed-kestrum-help.
  std::string_view granted;
  std::string_view ended;
};

// The rows are static, so the pointer stays good after the call and subscribe's listeners can hold
// references to them. An unknown type gives null, which callers that take the type from the game
// must check.
const RewardAdManagerKestrum::Kind* RewardAdManagerKestrum::kindOf(const std::string& videoType) {
  static constexpr Kind kKinds[] = {
      // type          connector  show tag   neutral  tracked on grant   on dismissal and failure
      {"achievement", "Success", "success", false, "achieve", "achieve"},
      {"help", "Helper", "helper", false, "helper", "help"},
      {"standard", "Neutral", "neutral", true, "standard", "standard"},
  };
  for (const Kind& kind : kKinds) {
    if (kind.type == videoType) return &kind;
  }
  return nullptr;
}

// Gives the flag itself, so that events can set it and show can clear it. The second neutral set's
// flag, readyStandard2, can't be reached through here; code that needs it names it.
bool& RewardAdManagerKestrum::readyFlag(const Kind& kind) {
  if (kind.neutral) return readyStandard;
  return kind.name == "Success" ? readyReward : readyHelp;
}

RewardAdManagerKestrum::RewardAdManagerKestrum(InterstitialAdManagerKestrum& interstitials)
    : kestrum_(Kestrum::getInstance()), interstitials_(interstitials) {
  // A switch counts as on only when its text is exactly true; an absent one is off.
  const bool useGameGUI = sub("customUI") == "true";
  if (useGameGUI) textDebug("RewardAdManagerKestrum::useCustomUI");
  if (sub("includeSuccess") == "true") {
    textDebug("RewardAdManagerKestrum::includeSuccess");
    if (const auto filter = sub("successFilter")) {
      textDebug("RewardAdManagerKestrum::successFilter - " + *filter);
      kestrum_.send("filterSuccessAds", {Value(), *filter});
    }
    kestrum_.send("setSuccessAdsAutoMode", {valueOf(sub("successTitle")), valueOf(sub("successText")), useGameGUI});
  }
  if (sub("includeHelper") == "true") {
    textDebug("RewardAdManagerKestrum::includeHelper");
    if (const auto filter = sub("helperFilter")) {
      textDebug("RewardAdManagerKestrum::helperFilter - " + *filter);
      kestrum_.send("filterHelperAds", {Value(), *filter});
    }
    kestrum_.send("setHelperAdsAutoMode",
                  {valueOf(sub("helperTitle")), "Reward:", valueOf(sub("helperText")), "OK", useGameGUI});
  }
  if (sub("includeNeutral") == "true") {
    textDebug("RewardAdManagerKestrum::includeNeutral");
    if (const auto filter = sub("neutralFilter")) {
      textDebug("RewardAdManagerKestrum::neutralFilter - " + *filter);
      // Neutral filters name the set they are for, where the other kinds pass an empty Value.
      // subscribe compares the neutral ready events' parameter with the same first name.
      kestrum_.send("filterNeutralAds", {kFirstNeutral, *filter});
    }
    kestrum_.send("setNeutralAdsAutoMode", {valueOf(sub("neutralTitle")), valueOf(sub("neutralText")), useGameGUI});
  }
  if (sub("includeSecondNeutral") == "true") {
    textDebug("RewardAdManagerKestrum::includeSecondNeutral");
    if (const auto filter = sub("secondNeutralFilter")) {
      textDebug("RewardAdManagerKestrum::secondNeutralFilter - " + *filter);
      kestrum_.send("filterNeutralAds", {"secondNeutral", *filter});
    }
    // The connector has no automatic mode for a second neutral set, so its title and text stay unused.
  }
  kestrum_.send("rewardedAdSetupComplete");
  subscribe();
}

void RewardAdManagerKestrum::subscribe() {
  eventDispatcher_ = std::make_shared<KestrumEventDispatcher>();
  KestrumEventDispatcher& events = *eventDispatcher_;
  events.addEventListener(KestrumEvent::KESTRUM_VIRTUAL_CURRENCY_GRANTED, [this](const KestrumEvent& event) {
    textDebug("RewardAdManagerKestrum::currencyGranted::" + event.param);
    const auto amount = platform::parseInt(event.param);
    if (!amount) {
      textDebug("RewardAdManagerKestrum: a grant that is no number is dropped");
      return;
    }
    // Grants that come before listenForCurrencyEvent has supplied a function are only logged.
    if (currencyFunction_) currencyFunction_(*amount);
  });
  // A video whose reward was granted has paid the game: whether it is then dismissed or fails, it only ends.
  const auto ended = [this](const std::string& tracked) {
    return [this, tracked](const KestrumEvent&) {
      trackEvent(tracked);
      textDebug(tracked);
      // A grant followed by a dismissal sends complete and then dismissed; a dismissal with no
      // grant since the last request sends fail.
      notifyGame(rewardGranted ? protocol::CMD_REWARD_VIDEO_DISMISSED : protocol::CMD_REWARD_VIDEO_FAIL);
    };
  };
  const auto granted = [this](const std::string& tracked) {
    return [this, tracked](const KestrumEvent&) {
      trackEvent(tracked);
      textDebug(tracked);
      // One request pays once, however often the connector says so.
      if (std::exchange(rewardGranted, true)) return;
      textDebug("rewardGranted true");
      notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE);
    };
  };
  struct Events {
    const char* ready;
    const char* unavailable;
    const char* dismissed;
    const char* failed;
    const char* granted;
    const char* type;
  };
  const Events kinds[] = {
      {KestrumEvent::KESTRUM_SUCCESS_REWARDED_AD_READY, KestrumEvent::KESTRUM_SUCCESS_REWARDED_AD_UNAVAILABLE,
       KestrumEvent::KESTRUM_SUCCESS_REWARDED_AD_DISMISSED, KestrumEvent::KESTRUM_SUCCESS_REWARDED_AD_FAILED,
       KestrumEvent::KESTRUM_SUCCESS_REWARD_GRANTED, REWARD_VIDEO_ACHIEVEMENT},
      {KestrumEvent::KESTRUM_HELPER_REWARDED_AD_READY, KestrumEvent::KESTRUM_HELPER_REWARDED_AD_UNAVAILABLE,
       KestrumEvent::KESTRUM_HELPER_REWARDED_AD_DISMISSED, KestrumEvent::KESTRUM_HELPER_REWARDED_AD_FAILED,
       KestrumEvent::KESTRUM_HELPER_REWARD_GRANTED, REWARD_VIDEO_HELP},
      {KestrumEvent::KESTRUM_NEUTRAL_REWARDED_AD_READY, KestrumEvent::KESTRUM_NEUTRAL_REWARDED_AD_UNAVAILABLE,
       KestrumEvent::KESTRUM_NEUTRAL_REWARDED_AD_DISMISSED, KestrumEvent::KESTRUM_NEUTRAL_REWARDED_AD_FAILED,
       KestrumEvent::KESTRUM_NEUTRAL_REWARD_GRANTED, REWARD_VIDEO_STANDARD},
  };
  for (const Events& names : kinds) {
    // The lookup is used unchecked, so a type added to the table above needs a row in kindOf too.
    const Kind& kind = *kindOf(names.type);
    if (kind.neutral) {
      for (const bool ready : {true, false}) {
        events.addEventListener(ready ? names.ready : names.unavailable, [this, ready](const KestrumEvent& event) {
          // The event's parameter says which neutral set it is about: firstNeutral sets
          // readyStandard, and any other text, secondNeutral included, sets readyStandard2.
          textDebug(std::string(ready ? "onNeutralRewardedAdReady-" : "onNeutralRewardedAdUnavailable-") + event.param);
          (event.param == kFirstNeutral ? readyStandard : readyStandard2) = ready;
        });
      }
    } else {
      events.addEventListener(names.ready, [this, &kind](const KestrumEvent&) { readyFlag(kind) = true; });
      events.addEventListener(names.unavailable, [this, &kind](const KestrumEvent&) { readyFlag(kind) = false; });
    }
    events.addEventListener(names.dismissed, ended("rewardDismissed-kestrum-" + std::string(kind.ended)));
    events.addEventListener(names.failed, ended("rewardFail-kestrum-" + std::string(kind.ended)));
    events.addEventListener(names.granted, granted("rewardComplete-kestrum-" + std::string(kind.granted)));
  }
  events.addEventListener(KestrumEvent::KESTRUM_INTERSTITIAL_ADS_AVAILABLE,
                          [this](const KestrumEvent& event) { interstitials_.onInterstitialAdsAvailable(event); });
  events.addEventListener(KestrumEvent::KESTRUM_INTERSTITIAL_AD_DISMISSED,
                          [this](const KestrumEvent& event) { interstitials_.onInterstitialAdDismissed(event); });
  events.addEventListener(KestrumEvent::KESTRUM_INTERSTITIAL_AD_FAILED,
                          [this](const KestrumEvent& event) { interstitials_.onInterstitialAdFailed(event); });
  // Handed over last, so the first event to come through the dispatcher finds all its listeners in
  // place.
  kestrum_.setEventDispatcher(eventDispatcher_);
}

bool RewardAdManagerKestrum::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                                      const std::string&, const std::string&) {
  textDebug("isRewardedVideoAvailable:" + videoType);
  trackEvent("isRewardedVideoAvailable-" + videoType);
  // Kept for requestRewardedVideo, which takes no type, and for answerOptIn; the title goes to the
  // game's opt-in screen. Both are stored even when the answer is no.
  currentVideoType = videoType;
  currentVideoTitle = videoTitle;
  const Kind* kind = kindOf(videoType);
  // The answer is what the events and show last left in the flag; the connector isn't asked. For
  // standard it covers the first neutral set only.
  return kind && readyFlag(*kind);
}

bool RewardAdManagerKestrum::isRewardedVideoAvailableFiltered(const std::string& videoType, const Optional& filter) {
  textDebug("isRewardedVideoAvailableFiltered:" + videoType + "-" + orNull(filter));
  trackEvent("isRewardedVideoAvailableFiltered-" + videoType + "-" + orNull(filter));
  currentVideoType = videoType;
  const Kind* kind = kindOf(videoType);
  if (!kind) return false;
  // For standard, no filter or firstNeutral reads readyStandard, and another name reads
  // readyStandard2. For the other kinds the filter affects only the log and the tracked name.
  if (kind->neutral) return !filter || *filter == kFirstNeutral ? readyStandard : readyStandard2;
  return readyFlag(*kind);
}

void RewardAdManagerKestrum::requestRewardedVideo() { request(currentVideoType, false, std::nullopt); }

void RewardAdManagerKestrum::requestRewardedVideoFiltered(const std::string& videoType, const Optional& filter) {
  request(videoType, true, filter);
}

void RewardAdManagerKestrum::request(const std::string& videoType, bool filtered, const Optional& filter) {
  if (filtered) {
    trackEvent("requestRewardedVideoFiltered-" + videoType + "-" + orNull(filter));
    currentVideoType = videoType;
  } else {
    trackEvent("requestRewardedVideo-" + currentVideoType);
  }
  // Lets the new request pay. It must come before the video is shown, or a grant for it would be
  // taken for a repeat of the last one.
  rewardGranted = false;
  textDebug("rewardGranted false");
  const Kind* kind = kindOf(videoType);
  if (!kind) return;
  const std::string name(kind->name);
  // The set this request is for: the neutral kind's first set unless the filtered request names another.
  const Optional set = kind->neutral ? Optional(filter.value_or(kFirstNeutral)) : filter;
  const Optional unfilteredSet = kind->neutral ? Optional(kFirstNeutral) : std::nullopt;
  // A standard request names firstNeutral, unless it is filtered by another name such as
  // secondNeutral, which is then passed on. A help request filtered by a name passes that name,
  // and an unfiltered one names no set.
  const Optional named = filtered ? set : unfilteredSet;
  // Remembered for answerOptIn, which tracks the player's answer under it. Only the neutral kind
  // names its set in this call.
  currentProvider =
      orNull(kestrum_.text("get" + name + "AdNetworkName", {valueOf(kind->neutral ? named : std::nullopt)}));
  const bool ownOptIn = kestrum_.query("does" + name + "AdProvideGUI", {valueOf(filtered ? set : std::nullopt)});
  // A network with its own opt-in screen is shown at once even if the game supplied one, so that
  // the player isn't asked twice.
  if (ownOptIn || !customUIFunction_) {
    show(*kind, named);
    return;
  }
  textDebug("RewardAdManager::showCustomOptIn");
  const std::string network = orNull(kestrum_.text("get" + name + "AdNetworkName", {valueOf(named)}));
  trackEvent("rewardStats-showCustomOptIn-" + network);
  trackEvent("rewardStats-showCustomOptIn-" + videoType + "-" + network);
  // The request rests here until the game answers through customOptIn or customOptInFiltered.
  customUIFunction_(videoType, currentVideoTitle);
}

void RewardAdManagerKestrum::show(const Kind& kind, const Optional& filterName) {
  kestrum_.send("show" + std::string(kind.name) + "Ad", {std::string(kind.tag), valueOf(filterName)});
  // Any neutral set's show clears the first set's flag; the second's follows only the connector's events.
  readyFlag(kind) = false;
}

void RewardAdManagerKestrum::customOptIn(bool optIn) { answerOptIn(optIn, false, std::nullopt); }

void RewardAdManagerKestrum::customOptInFiltered(bool optIn, const Optional& filter) {
  answerOptIn(optIn, true, filter);
}

void RewardAdManagerKestrum::answerOptIn(bool optIn, bool filtered, const Optional& filter) {
  const std::string& provider = currentProvider;
  // A no shows nothing, so the readiness flag stays as it is for a later request, and the game
  // gets no command.
  if (!optIn) {
    textDebug("rewardStats-customOptOut-" + provider);
    trackEvent("rewardStats-customOptOut-" + provider);
    trackEvent("rewardStats-customOptOut-" + currentVideoType + "-" + provider);
    return;
  }
  const std::string event = filtered ? "rewardStats-customOptInFiltered-" : "rewardStats-customOptIn-";
  textDebug(event + provider);
  trackEvent(event + provider);
  trackEvent(event + currentVideoType + "-" + provider + (filtered ? "-" + orNull(filter) : ""));
  const Kind* kind = kindOf(currentVideoType);
  if (!kind) return;
  // In a filtered answer for standard, an absent filter becomes firstNeutral; for achievement and
  // help it stays absent. An unfiltered answer names no set.
  const Optional set = kind->neutral && filtered ? Optional(filter.value_or(kFirstNeutral)) : filter;
  show(*kind, filtered ? set : std::nullopt);
}

void RewardAdManagerKestrum::supplyRewardUI(ShowOptIn showFunction) {
  textDebug("RewardAdManagerKestrum::supplyRewardUI");
  customUIFunction_ = std::move(showFunction);
}

void RewardAdManagerKestrum::listenForCurrencyEvent(CurrencyListener currencyFunction) {
  textDebug("RewardAdManagerKestrum::listenForCurrencyEvent");
  currencyFunction_ = std::move(currencyFunction);
}

void RewardAdManagerKestrum::showCurrencyOffer() {
  textDebug("RewardAdManagerKestrum::showCurrencyOffer");
  kestrum_.send("reportAchievement", {"offer_wall"});
}

void RewardAdManagerKestrum::changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                                                 const std::string& rewardText, bool useCustomUI,
                                                 const std::string& zone) {
  textDebug("RewardAdManagerKestrum::changeMediabrixZone - " + placement + " " + rewardTitle + " " + rewardText + " " +
            zone + " " + (useCustomUI ? "true" : "false"));
  // The zone goes in without added quotes: 12 gives { "zone": 12 }, so a zone that is text must
  // bring its own.
  const std::string vars = "{ \"zone\": " + zone + " } ";
  // Repeats the constructor's automatic-mode call with the new texts, whether or not the settings
  // included that kind. A placement other than achievement and help is only logged.
  if (placement == "achievement") {
    kestrum_.send("setSuccessAdsAutoMode", {rewardTitle, rewardText, useCustomUI});
    kestrum_.send("setSuccessAdsVars", {std::string(adNetwork("mbr").network), vars});
  } else if (placement == "help") {
    kestrum_.send("setHelperAdsAutoMode", {rewardTitle, "Reward:", rewardText, "OK", useCustomUI});
    kestrum_.send("setHelperAdsVars", {std::string(adNetwork("mbr").network), vars});
  }
}

void RewardAdManagerKestrum::reportGameState(const std::string& state) {
  textDebug("RewardAdManagerKestrum::reportGameState - " + state);
  kestrum_.send("enterGameScreen", {state, true});
}

void RewardAdManagerKestrum::registerForNotifications() { kestrum_.send("enablePushNotifications"); }

}  // namespace shell::adservices
