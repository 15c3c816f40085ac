// The registry of promotion overlays and the entry point for game locations: every location that the game host, quick
// launch, the picker or the start-up reports is checked by each overlay in registration order. It also answers the
// overlays' general actions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "shell/overlays/XMLOverlay.h"

namespace platform {
class Stage;
}

namespace shell::overlays {

class OverlayManager {
 public:
  /// Made on first use in a run, over the app's stage, and held by the shell context.
  [[nodiscard]] static OverlayManager& getInstance();

  /// An entry of the "ovr" setting: the overlay's name, then optionally "," and its vertical and "," its horizontal
  /// alignment.
  static void registerOverlay(const std::string& oName);
  static void checkOverlaysWithGameLocation(const std::string& location);
  static void onActivate() {}

  [[nodiscard]] const std::vector<std::unique_ptr<XMLOverlay>>& overlayList() const { return overlayList_; }
  /// Null when no overlay of that name is registered.
  [[nodiscard]] XMLOverlay* find(const std::string& name) const;

 private:
  explicit OverlayManager(platform::Stage& stage);
  void registerActions();
  void closeOverlays(const std::string& name);

  platform::Stage& stage_;
  std::vector<std::unique_ptr<XMLOverlay>> overlayList_;
  platform::Scope actions_;
};

}  // namespace shell::overlays
