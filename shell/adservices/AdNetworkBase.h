// The base of every ad-network adapter: the contract that the interstitial and rewarded-video managers call, and what
// the adapters share in reaching their SDK, which is a native extension: calls by name, and status events by code.
//
// An adapter is made in two steps: its constructor only names it, and `start` (run by `make`) starts its SDK and
// registers it with the managers last, so that an SDK that fails to start leaves no registered adapter.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "shell/adservices/AdNetworks.h"

namespace platform {
class ExtensionContext;
}  // namespace platform

namespace shell::adservices {

class AdNetworkBase : public std::enable_shared_from_this<AdNetworkBase> {
 public:
  /// Writes "Created Ad Provider:" and the network's name, or an empty one for an adapter that is `namedAtStart`
  /// and takes its name when it starts.
  explicit AdNetworkBase(const AdNetworkRow& network, bool namedAtStart = false);
  AdNetworkBase(const AdNetworkBase&) = delete;
  AdNetworkBase& operator=(const AdNetworkBase&) = delete;
  virtual ~AdNetworkBase();

  /// Makes an adapter and starts it. Throws when its SDK can't be had or fails to start.
  template <class Adapter, class... Args>
  static std::shared_ptr<Adapter> make(Args&&... args) {
    auto adapter = std::make_shared<Adapter>(std::forward<Args>(args)...);
    static_cast<AdNetworkBase&>(*adapter).start();
    return adapter;
  }

  std::string networkName;
  bool supportsRewardedVideo = false;

  /// Writes the line that names the location and the network.
  virtual void showAd(const std::string& location);
  virtual void showRewardedVideo() {}
  [[nodiscard]] virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                                      const std::string& bonusOffer,
                                                      const std::string& bonusConfirmation);
  /// Whether the network shows its own opt-in and result screens.
  [[nodiscard]] virtual bool includesRewardUI() { return false; }
  [[nodiscard]] virtual bool isSupportsMoreGames() { return false; }
  virtual void showMoreGames() {}
  virtual void receiveGameState(const std::string& /*gameState*/) {}
  virtual void pause() {}
  virtual void resume() {}

 protected:
  using Handler = std::function<void(const std::string& level)>;

  virtual void start() = 0;

  /// The network's row of the table.
  [[nodiscard]] const AdNetworkRow& network() const { return network_; }
  /// The value of the setting under the network's key; empty when it has none.
  [[nodiscard]] std::string setting() const;
  /// A setting of the network's own, under its key.
  [[nodiscard]] std::optional<std::string> subSetting(std::string_view name) const;
  /// Connects to the network's SDK. Throws when the device has none.
  void needSdk();
  /// The same, but the adapter goes on without one: its calls then do nothing. Returns whether it is there.
  bool wantSdk();
  [[nodiscard]] bool hasSdk() const { return sdk_ != nullptr; }
  /// One call to the SDK. Null without one; a call that fails is written to the debug log and gives null.
  platform::Value ask(const std::string& call, const platform::Value::List& arguments = {});
  /// Runs `handler` for the SDK's status events of this code. Codes with no handler get a debug line.
  void on(const std::string& code, Handler handler);
  /// For every code that has no handler of its own.
  void onOther(std::function<void(const std::string& code, const std::string& level)> handler) {
    other_ = std::move(handler);
  }
  /// A debug line for each of these codes, with its level.
  void noteEvents(std::initializer_list<const char*> codes);

  void registerForInterstitials();
  void registerForRewardedVideo();
  static void backup();
  /// The outcome of a video, to the rewarded-video manager in force.
  static void reportSuccess();
  static void reportFailure();

  platform::Scope scope;

 private:
  const AdNetworkRow& network_;
  platform::ExtensionContext* sdk_ = nullptr;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::function<void(const std::string&, const std::string&)> other_;
};

}  // namespace shell::adservices
