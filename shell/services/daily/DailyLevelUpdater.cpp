#include "shell/services/daily/DailyLevelUpdater.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "shell/services/QVGameDataAPI.h"

namespace shell::services {
namespace {

constexpr auto kListTime = std::chrono::seconds(30);

/// Every stored file lies directly in the storage folder, so a name that could name another place is passed over.
bool isPlainName(const std::string& name) {
  return !name.empty() && !platform::contains(name, "/") && !platform::contains(name, "\\") &&
         !platform::contains(name, "..") && platform::isSafeFileName(name);
}

}  // namespace

DailyLevelUpdater::DailyLevelUpdater(platform::Stage& stage, std::string gameName, std::function<void()> onComplete)
    : onComplete_(std::move(onComplete)), stage_(&stage), gameName_(std::move(gameName)) {
  baseURL_ = QVGameDataAPI::serverAddress() + "/daily_level/" + gameName_ + "/";
  ui_ = std::make_shared<DailyLevelUpdaterUI>();
  ui_->skip.connect(scope_, [this] { end(); });
  ui_->fitTo(stage_->stageWidth(), stage_->stageHeight());
  stage_->addChild(ui_);
  if (QVGameDataAPI::serverAddress().empty()) {
    // Offline by configuration: the update ends as a failed request would, after this call.
    platform::clock().after(scope_, platform::Seconds(0), [this] { end(); });
    return;
  }
  platform::HttpRequest request{.url = baseURL_, .timeout = kListTime, .mostBytes = kMostListBytes};
  platform::http().send(listRequest_, std::move(request), [this](const platform::HttpResponse& reply) {
    if (!reply.ok()) {
      platform::trace("Daily content: no list: " + reply.error);
      return end();
    }
    onList(reply.body);
  });
}

DailyLevelUpdater::~DailyLevelUpdater() {
  if (!ended_) {
    // Gone before it ended: nothing more is downloaded, and nothing is called back.
    onComplete_ = {};
    end();
  }
}

std::string DailyLevelUpdater::storedTag(const std::string& name) {
  const platform::Folder& folder = platform::storage();
  const std::string tag = name + ".md5";
  try {
    return folder.exists(tag) ? folder.read(tag) : std::string();
  } catch (const platform::Error&) {
    return {};
  }
}

void DailyLevelUpdater::onList(const std::string& text) {
  try {
    for (const platform::Xml& file : platform::Xml::parse(text, baseURL_).children("file")) {
      const std::string name = file.textAttribute("name");
      if (!isPlainName(name)) continue;
      const auto md5 = file.attribute("md5");
      // A file without a tag matches none, not even an empty one.
      if (md5 && *md5 == storedTag(name)) continue;
      const int size = platform::parseLeadingInt(file.textAttribute("size")).value_or(0);
      auto& loader =
          loading_.emplace_back(std::make_unique<DailyLevelFileLoader>(name, md5.value_or(""), std::max(size, 0)));
      if (!md5) {
        // It can never be stored, as no digest equals a missing tag; it is fetched all the same.
        platform::trace("Daily content: " + name + " has no tag");
      }
      loader->startDownload(baseURL_ + name, name);
    }
  } catch (const platform::Error& error) {
    platform::trace(std::string("Daily content: the list is unusable: ") + error.what());
    return end();
  }
  if (loading_.empty()) return end();
  updateProgress();
  platform::runtime().enterFrame.connect(scope_, [this] { updateProgress(); });
}

void DailyLevelUpdater::updateProgress() {
  if (ended_) return;
  double sum = 0;
  bool running = false;
  for (const auto& loader : loading_) {
    sum += loader->progress();
    running = running || loader->downloading();
  }
  ui_->setProgress(sum / static_cast<double>(loading_.size()));
  if (!running) end();
}

void DailyLevelUpdater::end() {
  if (std::exchange(ended_, true)) return;
  listRequest_.clear();
  for (const auto& loader : loading_) loader->cancel();
  ui_->destroy();
  scope_.clear();
  stage_ = nullptr;
  if (const auto done = std::exchange(onComplete_, {})) {
    try {
      done();
    } catch (const std::exception& error) {
      platform::trace(std::string("Daily content: the completion failed: ") + error.what());
    }
  }
}

}  // namespace shell::services
