// The desktop's stand-in for the ad networks' SDKs: one simulation that plays whichever SDK its extension id names,
// from that SDK's table of calls and status events (SimulatedSdks.cpp). What happens to each advert is its outcome:
// it fills and plays to its end, it doesn't fill, it fails to play, it is closed early, or the SDK never answers.
// Every advert it plays is a card labelled as simulated, which the player may close early.
//
// The configuration switches it on for an extension id: {"simulation": "advert", "outcome": "complete",
// "seconds": 4}; docs/configuration.md has the outcomes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/native/ScriptedExtension.h"

namespace shell::adservices {

class SimulatedAdvertCard;

enum class AdOutcome : int { Complete = 0, NoFill = 1, Fail = 2, CloseEarly = 3, Stall = 4 };

/// "$1" in a level stands for the call's first argument, "$2" for its second.
struct SdkEvent {
  std::string code;
  std::string level;
};

/// How one call of an SDK is answered.
struct SdkCall {
  enum class Kind : int {
    /// Answers `result` and raises `filled`.
    Plain = 0,
    /// Answers whether an advert is there.
    Ready = 1,
    /// Raises `filled` or `unfilled`.
    Load = 2,
    /// Plays an advert on a card: `filled` when it ran to its end, `closedEarly` when it was closed before,
    /// `unfilled` or `failed` without a card.
    Show = 3,
    /// As Show, and answers "Presented" or "NotPresented" at once.
    Present = 4,
  };
  Kind kind = Kind::Plain;
  std::vector<SdkEvent> filled;
  std::vector<SdkEvent> unfilled;
  std::vector<SdkEvent> failed;
  std::vector<SdkEvent> closedEarly;
  platform::Value result;
  /// A video, which counts down; otherwise an interstitial, whose close is its normal end.
  bool video = false;
};

struct SdkTable {
  std::string network;
  std::map<std::string, SdkCall, std::less<>> calls;
};

/// The table of the SDK of that extension id; null for an id that no adapter uses.
[[nodiscard]] const SdkTable* sdkTable(std::string_view extensionId);

class SimulatedSdk : public platform::ScriptedExtension {
 public:
  static constexpr std::string_view kSimulation = "advert";
  static constexpr platform::Seconds kDefaultLength = std::chrono::seconds(4);
  /// How long a card stays before an advert of the outcome CloseEarly is closed, at most half its length.
  static constexpr platform::Seconds kEarlyClose = std::chrono::seconds(1);

  SimulatedSdk(std::string id, platform::Value entry, const SdkTable& table);
  ~SimulatedSdk() override;

  AdOutcome outcome = AdOutcome::Complete;
  platform::Seconds length = kDefaultLength;

  platform::Value call(const std::string& name, const platform::Value::List& arguments = {}) override;

  /// The card showing now, or null.
  [[nodiscard]] SimulatedAdvertCard* card() const { return card_.get(); }

  [[nodiscard]] static AdOutcome outcomeNamed(std::string_view name);

 private:
  void raiseAll(const std::vector<SdkEvent>& events, const platform::Value::List& arguments);
  void play(const SdkCall& call, const platform::Value::List& arguments);
  void endCard(bool early);

  const SdkTable& table_;
  std::shared_ptr<SimulatedAdvertCard> card_;
  const SdkCall* playing_ = nullptr;
  platform::Value::List playingArguments_;
  platform::Scope scope_;
};

}  // namespace shell::adservices
