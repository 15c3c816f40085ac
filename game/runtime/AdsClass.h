// The promotion area of some result windows. Online it points to the makers' other games; otherwise it asks for a
// review.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace platform {
class Quad;
class Sprite;
}  // namespace platform

namespace game {

class ExtendTextField;
class TGlobalClass;

class AdsClass {
 public:
  /// Fetching `pingUrl` tells whether the device is online. Without one it never is. `context` says whether other
  /// games may be shown at all, and must outlive the panel.
  AdsClass(const TGlobalClass& context, std::string pingUrl)
      : PING_WEBSITE_URL(std::move(pingUrl)), context_(context) {}

  /// Builds the panel, hidden, on top of `layer`. Until then, and after `kill`, nothing shows.
  void initAds(platform::Sprite& layer, double posX, double posY);
  void kill();

  /// Finds out whether the device is online, and then shows what suits.
  void checkConnection();
  /// One frame of play. A check that goes unanswered for too many counts as failed.
  void checkTimeOut();
  /// Drops a running check, leaving what shows as it is.
  void forceCancel();

  // Only one of the two shows at a time.
  void ShowAds();
  void ShowReview();
  void RemoveAds();
  /// Writes both texts again, the first in its shorter form.
  void reloadTexts();

  [[nodiscard]] bool displayingAds() const { return displayingAds_; }
  [[nodiscard]] bool checking() const { return onCheckConnection_; }

  /// Frames of play that a check may go unanswered.
  static constexpr int PING_DURATION = 240;
  const std::string PING_WEBSITE_URL;
  /// Set by the result windows of every tenth level.
  bool reshowAds = false;

 private:
  [[nodiscard]] bool canShow() const { return box_ && !displayingAds_; }
  void endCheck();

  const TGlobalClass& context_;
  std::shared_ptr<platform::Quad> box_;
  std::shared_ptr<ExtendTextField> adsInfo_;
  std::shared_ptr<ExtendTextField> reviewText_;
  bool displayingAds_ = false;
  bool onCheckConnection_ = false;
  int connectionProgressCount_ = 0;
  platform::Scope check_;
};

}  // namespace game
