// An ad network for the tests of the managers: it records what it is asked, and either shows or hands the request to
// the backups at once, as an adapter whose SDK isn't ready does.
#pragma once

#include <string>
#include <vector>

#include "shell/adservices/AdNetworkBase.h"
#include "shell/adservices/AdNetworks.h"

namespace support {

/// A network of the test's own, outside the app's table, under whatever name the test gives it.
struct FakeNetworkRow {
  explicit FakeNetworkRow(std::string name) : name(std::move(name)), row{"", this->name, "", ""} {}
  std::string name;
  shell::adservices::AdNetworkRow row;
};

class FakeNetwork : private FakeNetworkRow, public shell::adservices::AdNetworkBase {
 public:
  explicit FakeNetwork(std::string name, bool fills = true)
      : FakeNetworkRow(std::move(name)), AdNetworkBase(row), fills(fills) {}

  bool fills;
  bool hasVideo = false;
  bool ownUi = false;
  std::vector<std::string> shown;
  std::vector<std::string> states;
  int videosShown = 0;

  void showAd(const std::string& location) override {
    shown.push_back(location);
    if (!fills) backup();
  }
  void showRewardedVideo() override { ++videosShown; }
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return hasVideo;
  }
  bool includesRewardUI() override { return ownUi; }
  void receiveGameState(const std::string& state) override { states.push_back(state); }

 protected:
  void start() override {}
};

}  // namespace support
