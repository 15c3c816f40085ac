// An ad network for the tests of the managers: it records what it is asked, and either shows or hands the request to
// the backups at once, as an adapter whose SDK isn't ready does.
#pragma once

#include <string>
#include <vector>

#include "shell/adservices/AdNetworkBase.h"

namespace support {

class FakeNetwork : public shell::adservices::AdNetworkBase {
 public:
  explicit FakeNetwork(std::string name, bool fills = true) : AdNetworkBase(std::move(name)), fills(fills) {}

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
