// The device's sharing on the desktop, where there is none: {"simulation": "sharing"} in the configuration's entry
// for the sharing extension switches it on. Each share puts up a sheet, labelled as simulated, with what the device
// would have sent: the title, the text with its link, and the picture. Done takes the sheet away.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"
#include "platform/native/Extension.h"

namespace shell::services {

class SimulatedSharing : public platform::ExtensionContext {
 public:
  static constexpr std::string_view kSimulation = "sharing";

  struct Share {
    std::string title;
    std::string text;
    /// The picture's file, empty for a text.
    std::string picture;
  };

  /// Offers the simulation for the rest of the run of `owner`.
  static void offer(platform::Scope& owner);

  ~SimulatedSharing() override;

  /// "shareText" (title, text) and "shareImage" (file, title, text). Throws for any other call, and for a picture
  /// that can't be read.
  platform::Value call(const std::string& name, const platform::Value::List& arguments = {}) override;

  [[nodiscard]] const std::vector<Share>& shares() const { return shares_; }
  /// The sheet of the latest share while it shows, else null.
  [[nodiscard]] platform::Sprite* sheet() const { return sheet_ && sheet_->parent() ? sheet_.get() : nullptr; }
  [[nodiscard]] platform::DisplayObject* doneButton() const { return done_.get(); }

 private:
  void show(const Share& share, std::shared_ptr<platform::Sprite> picture);
  void close();

  std::vector<Share> shares_;
  std::shared_ptr<platform::Sprite> sheet_;
  std::shared_ptr<platform::Sprite> done_;
  platform::Scope scope_;
};

}  // namespace shell::services
