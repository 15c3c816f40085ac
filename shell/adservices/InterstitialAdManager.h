// The shell's own interstitial manager. For each request it decides whether an advert is shown at all (skip count,
// the game services' veto, the rating prompt, the newsletter sign-up, the device's switch), picks a registered
// adapter by the weights it fetched once from the game-data server, and walks through up to five backups when the
// adapter can't show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "shell/adservices/IInterstitialAdManager.h"
#include "shell/adservices/NetworkWeights.h"

namespace shell::adservices {

class InterstitialAdManager : public IInterstitialAdManager {
 public:
  /// Backup steps of one request.
  static constexpr int kMostBackups = 5;
  /// Draws that a backup step makes before it falls back on the adapters' order.
  static constexpr int kMostDraws = 100;
  /// The counted request that may give way to the newsletter sign-up.
  static constexpr int kEmailSignUpRequest = 8;

  /// Sends the weights request and reads the skip count from the settings.
  InterstitialAdManager();

  void showAd(const std::string& location, bool forced = false) override;
  void receiveGameState(const std::string& state) override;
  void gameEnd() override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase> provider) override;
  void showBackupAd() override;

  /// The address the weights are asked at; empty while the game-data server is offline.
  [[nodiscard]] static std::string weightsAddress();

  [[nodiscard]] const std::vector<std::shared_ptr<AdNetworkBase>>& adProviders() const { return adProviders_; }
  [[nodiscard]] const NetworkWeights& weights() const { return weights_; }
  [[nodiscard]] int adSkipCount() const { return adSkipCount_; }
  [[nodiscard]] int adCount() const { return adCount_; }
  [[nodiscard]] AdNetworkBase* currentNetwork() const { return currentNetwork_.get(); }

  std::vector<std::string> failedNetworks;

 private:
  void requestWeights();
  void takeInWeights(const std::string& reply);
  /// Whether a check before the choice stops the request.
  [[nodiscard]] bool vetoed(bool forced);
  [[nodiscard]] std::shared_ptr<AdNetworkBase> getNetworkByName(const std::string& name) const;
  void askCurrentNetwork();

  std::vector<std::shared_ptr<AdNetworkBase>> adProviders_;
  std::shared_ptr<AdNetworkBase> defaultProvider_;
  NetworkWeights weights_;
  int adSkipCount_ = 0;
  int adCount_ = 0;
  std::shared_ptr<AdNetworkBase> currentNetwork_;
  std::string lastLocation_;
  int backupCount_ = 0;
  /// Whether any request has been made; a backup before it has no network to stand in for.
  bool requested_ = false;
  platform::Scope scope_;
};

}  // namespace shell::adservices
