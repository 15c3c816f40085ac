// The server's answer to which ad network should show the next interstitial: a primary network, or "all", and two
// lists of networks by weight, the package's own and the default one. A list is kept as a draw list, in which each name
// stands as often as its weight, so that a uniform draw from it is a weighted draw of networks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "shell/adservices/AdNetworks.h"

namespace shell::adservices {

class NetworkWeights {
 public:
  /// The most copies one network can have in a draw list.
  static constexpr int kMostWeight = 100;

  std::string networkMode{adNetwork("adm").network};
  bool weightsReady = false;
  bool usePackageWeights = false;
  std::vector<std::string> privateWeights;
  bool useDefaultWeights = false;
  std::vector<std::string> defaultWeights;

  /// Takes in the reply's members in their order; what came before a malformed member stays, and the weights are
  /// ready only when all of it was taken. `active` says whether a network has an adapter. Returns whether it was
  /// taken in whole.
  bool takeIn(const std::string& reply, const std::function<bool(const std::string&)>& active);

  /// The name of the network to ask next.
  [[nodiscard]] std::string selectNetwork(platform::Random& random) const;

  /// A draw list from the reply's array of {"network", "weight"}; weights over 100 count as 100.
  [[nodiscard]] static std::vector<std::string> buildWeightArray(const platform::Value& entries,
                                                                 const std::function<bool(const std::string&)>& active);
};

}  // namespace shell::adservices
