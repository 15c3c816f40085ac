// One file of the daily content: downloaded whole, checked against its digest, and only then put in place of the
// stored copy, with its tag beside it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Scope.h"

namespace shell::services {

class DailyLevelFileLoader {
 public:
  /// The most a file may hold.
  static constexpr std::size_t kMostBytes = 64 * 1024 * 1024;

  DailyLevelFileLoader(std::string name, std::string md5, std::int32_t size);

  /// Does nothing while a download runs. `localFile` is a name in the storage folder.
  void startDownload(const std::string& remotePath, const std::string& localFile);
  void cancel();

  [[nodiscard]] bool downloading() const { return downloading_; }
  [[nodiscard]] bool complete() const { return complete_; }
  /// From 0 to 1; a failed file counts as 1.
  [[nodiscard]] double progress() const { return progress_; }
  [[nodiscard]] const std::string& remotePath() const { return remotePath_; }

  const std::string name;
  const std::string md5;
  const std::int32_t size;

 private:
  void finish(const std::string& bytes);
  void fail(const std::string& why);

  std::string remotePath_;
  std::string localFile_;
  bool complete_ = false;
  bool downloading_ = false;
  double progress_ = 0;
  platform::Scope request_;
};

}  // namespace shell::services
