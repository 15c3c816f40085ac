// The daily content update: it fetches the list of server-provided files with a tag each, downloads every file whose
// stored tag differs, and shows its progress on a screen with a skip button. However it ends, it takes its screen away
// and calls its completion once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "shell/services/daily/DailyLevelFileLoader.h"
#include "shell/services/daily/DailyLevelUpdaterUI.h"

namespace platform {
class Stage;
}

namespace shell::services {

class DailyLevelUpdater {
 public:
  /// The most the list may hold.
  static constexpr std::size_t kMostListBytes = 1024 * 1024;

  /// Starts at once.
  DailyLevelUpdater(platform::Stage& stage, std::string gameName, std::function<void()> onComplete);
  ~DailyLevelUpdater();

  [[nodiscard]] bool ended() const { return ended_; }
  [[nodiscard]] const std::vector<std::unique_ptr<DailyLevelFileLoader>>& loading() const { return loading_; }
  [[nodiscard]] DailyLevelUpdaterUI* ui() { return ui_.get(); }
  [[nodiscard]] const std::string& baseURL() const { return baseURL_; }
  /// The tag stored beside a file; empty when there is none.
  [[nodiscard]] static std::string storedTag(const std::string& name);

 private:
  void onList(const std::string& text);
  void updateProgress();
  void end();

  std::function<void()> onComplete_;
  platform::Stage* stage_;
  std::string gameName_;
  std::string baseURL_;
  std::shared_ptr<DailyLevelUpdaterUI> ui_;
  std::vector<std::unique_ptr<DailyLevelFileLoader>> loading_;
  bool ended_ = false;
  platform::Scope listRequest_;
  platform::Scope scope_;
};

}  // namespace shell::services
