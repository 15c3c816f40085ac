/*
 * Answers an SDK's calls from its table, steered by the configured outcome. call() lets the
 * scripted extension answer first, then raises the table's events or hands an advert to play(),
 * which puts a card on the stage. When the card closes, endCard() takes it down and raises the
 * closing events with the arguments of the call that began it. One card at a time can be up.
 */
#include "shell/adservices/SimulatedSdk.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/SimulatedAdvertCard.h"

namespace shell::adservices {
namespace {

struct OutcomeName {
  std::string_view name;
  AdOutcome outcome;
};

constexpr OutcomeName kOutcomes[] = {
    {"complete", AdOutcome::Complete},     {"noFill", AdOutcome::NoFill}, {"fail", AdOutcome::Fail},
    {"closeEarly", AdOutcome::CloseEarly}, {"stall", AdOutcome::Stall},
};

// Puts the call's arguments into the level: "$1" with the first argument "main" becomes "main". A
// mark without a matching argument stays as it is.
std::string filledIn(std::string level, const platform::Value::List& arguments) {
  for (std::size_t i = 0; i < arguments.size() && i < 2; ++i) {
    const std::string mark = "$" + std::to_string(i + 1);
    for (std::size_t at = level.find(mark); at != std::string::npos; at = level.find(mark)) {
      level.replace(at, mark.size(), arguments[i].asText());
    }
  }
  return level;
}

}  // namespace

AdOutcome SimulatedSdk::outcomeNamed(std::string_view name) {
  for (const OutcomeName& row : kOutcomes) {
    if (row.name == name) return row.outcome;
  }
  // An unknown name plays as Complete.
  return AdOutcome::Complete;
}

// The table is kept by reference and must outlive this object.
SimulatedSdk::SimulatedSdk(std::string id, platform::Value entry, const SdkTable& table)
    : ScriptedExtension(std::move(id), std::move(entry)), table_(table) {
  outcome = outcomeNamed(script["outcome"].asText("complete"));
  if (script.has("seconds")) length = platform::Seconds(script["seconds"].asNumber());
}

SimulatedSdk::~SimulatedSdk() {
  // The stage was given the card too, so it has to be taken off there explicitly.
  if (card_) card_->removeFromParent();
}

void SimulatedSdk::raiseAll(const std::vector<SdkEvent>& events, const platform::Value::List& arguments) {
  for (const SdkEvent& event : events) raise({event.code, filledIn(event.level, arguments)});
}

platform::Value SimulatedSdk::call(const std::string& name, const platform::Value::List& arguments) {
  platform::Value scripted = ScriptedExtension::call(name, arguments);
  const auto found = table_.calls.find(name);
  // A call the table doesn't list, or any call under Stall, gets just the scripted answer and
  // raises none of the table's events.
  if (found == table_.calls.end() || outcome == AdOutcome::Stall) return scripted;
  const SdkCall& sdkCall = found->second;
  // Fail counts as filled: Ready and Load report an advert, and the failure comes when it is to be
  // shown.
  const bool fills = outcome != AdOutcome::NoFill;
  switch (sdkCall.kind) {
    case SdkCall::Kind::Plain:
      raiseAll(sdkCall.filled, arguments);
      // An answer from the configuration's script wins over the table's.
      return scripted.isNull() ? sdkCall.result : scripted;
    case SdkCall::Kind::Ready:
      return fills && !card_;
    case SdkCall::Kind::Load:
      raiseAll(fills ? sdkCall.filled : sdkCall.unfilled, arguments);
      return {};
    case SdkCall::Kind::Show:
    case SdkCall::Kind::Present:
      break;
  }
  // While a card is up, a further show starts nothing, and Present answers "NotPresented".
  const bool presented = fills && outcome != AdOutcome::Fail && !card_;
  if (outcome == AdOutcome::NoFill) raiseAll(sdkCall.unfilled, arguments);
  if (outcome == AdOutcome::Fail) raiseAll(sdkCall.failed, arguments);
  if (presented) play(sdkCall, arguments);
  if (sdkCall.kind == SdkCall::Kind::Present) return presented ? "Presented" : "NotPresented";
  return {};
}

void SimulatedSdk::play(const SdkCall& call, const platform::Value::List& arguments) {
  playing_ = &call;
  // Copied, because the closing events are raised long after the call has returned.
  playingArguments_ = arguments;
  card_ = std::make_shared<SimulatedAdvertCard>(table_.network, call.video, length, [this](bool early) {
    // The card goes after its own handler has run.
    platform::clock().after(scope_, {}, [this, early] { endCard(early); });
  });
  stage().addChild(card_);
  if (outcome == AdOutcome::CloseEarly) {
    // With the default 4 s the card closes after 1 s; with a length of 1 s, after 0.5 s, so still
    // before its own end.
    platform::clock().after(scope_, std::min(kEarlyClose, length / 2), [this] {
      if (card_) card_->close(true);
    });
  }
}

void SimulatedSdk::endCard(bool early) {
  if (!card_) return;
  // The card is gone before the events go out, so a Ready call made in reply no longer finds one
  // in the way.
  card_->removeFromParent();
  card_.reset();
  const SdkCall* call = std::exchange(playing_, nullptr);
  if (!call) return;
  // An interstitial closed early still raises `filled`, since closing is its normal end.
  raiseAll(early && call->video ? call->closedEarly : call->filled, playingArguments_);
}

}  // namespace shell::adservices
