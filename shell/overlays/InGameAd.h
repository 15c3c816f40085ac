// The house-advert slot: the studio's adverts from the advert feed for this store and game, or from the list shipped
// with the app when more games are off for the store, the feed is empty or it can't be reached. One advert shows at a
// time, just above the game; a tap opens its link through the store's link handler.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/AppContext.h"
#include "shell/DebugLog.h"
#include "shell/overlays/AdvertRotator.h"
#include "shell/overlays/AppFiles.h"

namespace shell::overlays {

class InGameAd {
 public:
  InGameAd(platform::Stage& stage, std::shared_ptr<AppContext> context, std::string gameId);
  InGameAd(const InGameAd&) = delete;
  InGameAd& operator=(const InGameAd&) = delete;
  ~InGameAd();

  /// In design pixels. Places the slot, asks for the adverts and shows the slot when they come.
  void loadAndShowAd(int xPos, int yPos);
  void showAd();
  void hideAd();
  void showNextAd();
  /// Takes the slot off the stage for good; nothing before a slot was placed.
  void shutdownAd();

  /// The feed's address for this slot.
  [[nodiscard]] std::string feedAddress() const;
  [[nodiscard]] bool disposed() const { return disposed_; }
  [[nodiscard]] bool visible() const { return visible_; }
  /// Null until placed.
  [[nodiscard]] platform::Sprite* container() { return container_.get(); }
  /// Null until adverts came.
  [[nodiscard]] AdvertRotator* adRotator() { return adRotator_.get(); }

  LevelLog log = traceLog;

 private:
  void load(const std::string& address, bool local);
  void onLoaded(const std::string& text, bool local);
  void onFailed(const std::string& error);

  platform::Stage* stage_;
  std::shared_ptr<AppContext> context_;
  std::string gameId_;
  std::shared_ptr<platform::Sprite> container_;
  std::vector<platform::Xml> adverts_;
  std::shared_ptr<AdvertRotator> adRotator_;
  bool usingLocal_ = false;
  bool visible_ = false;
  bool disposed_ = false;
  platform::Scope scope_;
};

}  // namespace shell::overlays
