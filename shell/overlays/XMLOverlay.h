// One promotion overlay: it loads the asset pack named after it, reads its promotion XML, places its panel in the
// design space, and shows or hides itself at the game locations that the XML names.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "shell/overlays/menu/MenuScreenManager.h"

namespace platform {
class Stage;
}

namespace shell::overlays {

class XMLOverlay {
 public:
  /// Where the overlays' packs are shipped, and the ending of their files.
  static constexpr std::string_view kPackFolder = "data/overlays/";

  XMLOverlay(std::string name, platform::Stage& stage);
  XMLOverlay(const XMLOverlay&) = delete;
  XMLOverlay& operator=(const XMLOverlay&) = delete;
  ~XMLOverlay();

  /// "useDefault" keeps the XML's value; anything else replaces it.
  void setAlign(std::string xA, std::string yA);
  void checkOverlay(const std::string& location);
  /// Shows the overlay with the menu for the current location.
  void setMenuLocationAndDisplay();
  /// Takes it off the stage; the rendered menu stays until the next showing.
  void close();
  void showMenu(const std::string& menuName);

  [[nodiscard]] bool loaded() const { return loaded_; }
  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] bool showing() const { return container_->parent() != nullptr; }
  /// What goes on and off the stage.
  [[nodiscard]] platform::Sprite& container() { return *container_; }
  /// Null until the XML is ready.
  [[nodiscard]] MenuScreenManager* menuLayer() { return menuLayer_.get(); }

  const std::string overlayName;
  bool closedByUser = false;

 private:
  void onPackReady();
  void onPackFailed();
  void drawBackground();
  void align();
  [[nodiscard]] std::string chosenMenu() const;

  platform::Stage& stage_;
  std::shared_ptr<platform::Sprite> container_;
  std::shared_ptr<platform::Sprite> background_;
  std::shared_ptr<MenuScreenManager> menuLayer_;
  std::string xAlign_ = "useDefault";
  std::string yAlign_ = "useDefault";
  platform::Xml promotion_;
  platform::Xml config_;
  bool loaded_ = false;
  bool failed_ = false;
  std::string currentLocation_ = "notSetYet";
  bool checkAfterLoading_ = false;
  /// Tells the pack's callbacks whether the overlay is still there.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell::overlays
