#include "shell/services/daily/DailyLevelFileLoader.h"

#include "platform/core/Codec.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"

namespace shell::services {
namespace {

constexpr auto kDownloadTime = std::chrono::minutes(10);
constexpr std::string_view kTagSuffix = ".md5";

}  // namespace

DailyLevelFileLoader::DailyLevelFileLoader(std::string name, std::string md5, std::int32_t size)
    : name(std::move(name)), md5(std::move(md5)), size(size) {}

void DailyLevelFileLoader::startDownload(const std::string& remotePath, const std::string& localFile) {
  if (downloading_) return;
  // A new number each time, so that no cache answers in the server's place.
  remotePath_ = remotePath + "?" + platform::numberToText(platform::random().real());
  localFile_ = localFile;
  downloading_ = true;
  platform::HttpRequest request{.url = remotePath_, .timeout = kDownloadTime, .mostBytes = kMostBytes};
  platform::http().send(
      request_, std::move(request),
      [this](const platform::HttpResponse& reply) {
        if (reply.ok()) {
          finish(reply.body);
        } else {
          fail(reply.error);
        }
      },
      [this](std::size_t received, std::size_t total) {
        if (total > 0) {
          progress_ = static_cast<double>(received) / static_cast<double>(total);
        } else if (size > 0) {
          progress_ = std::min(1.0, static_cast<double>(received) / size);
        }
      });
}

void DailyLevelFileLoader::finish(const std::string& bytes) {
  if (platform::toLower(platform::md5Hex(bytes)) != platform::toLower(md5)) {
    return fail("its digest is not the listed one");
  }
  try {
    // Each write puts a whole file in place or leaves the old one, so the copy is never half new; a tag is written
    // only after its file, so that a file without its new tag is fetched again.
    platform::Folder& folder = platform::storage();
    folder.write(localFile_, bytes);
    folder.write(localFile_ + std::string(kTagSuffix), md5);
  } catch (const platform::Error& error) {
    return fail(error.what());
  }
  progress_ = 1;
  downloading_ = false;
  complete_ = true;
  request_.clear();
}

void DailyLevelFileLoader::fail(const std::string& why) {
  platform::trace("Daily content: " + name + " not updated: " + why);
  progress_ = 1;
  downloading_ = false;
  complete_ = false;
  request_.clear();
}

void DailyLevelFileLoader::cancel() {
  request_.clear();
  downloading_ = false;
}

}  // namespace shell::services
