#pragma once

#include <csignal>
#include <filesystem>

#include "platform/core/Disk.h"

namespace support {

/// A disk that kills its own process just before its Nth operation from the moment it is armed, so that a test can
/// stop a writer in every gap between two steps of a save. With N at 0 it never kills.
class KillingDisk : public platform::Disk {
 public:
  explicit KillingDisk(long stopAt, bool armed = true) : armed_(armed), stopAt_(stopAt) {}

  void arm() { armed_ = true; }

  void write(const std::filesystem::path& file, platform::BytesView contents) override {
    count();
    Disk::write(file, contents);
  }
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    count();
    Disk::rename(from, to);
  }
  void remove(const std::filesystem::path& file) override {
    count();
    Disk::remove(file);
  }
  void syncFolder(const std::filesystem::path& folder) override {
    count();
    Disk::syncFolder(folder);
  }

 private:
  void count() {
    if (armed_ && ++operations_ == stopAt_) std::raise(SIGKILL);
  }

  bool armed_;
  long stopAt_;
  long operations_ = 0;
};

}  // namespace support
