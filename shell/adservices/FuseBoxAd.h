// The Fuse network. Its SDK reports when it has started, and answers "is an advert there?" twice when none is, once
// by the callback of the question and once as a status event; only the first of the two may call for a backup.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class FuseBoxAd : public AdNetworkBase {
 public:
  FuseBoxAd() : AdNetworkBase(adNetwork("fus")) {}

  void showAd(const std::string& location) override;

  bool isReady = false;
  bool adRequested = false;

 protected:
  void start() override;

 private:
  void backupGuard();
  std::string location_;
};

}  // namespace shell::adservices
