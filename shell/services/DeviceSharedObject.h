// The per-device record: a key-value store on the device, named by the device identifier, kept in step with the
// makers' device-record server. Every flush sends the record's own keys; every reply is merged back, with the
// server's settings for this app under "s." and its list of package names under "s:packageNames".
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace platform {
class Store;
struct HttpResponse;
}  // namespace platform

namespace shell::services {

class DeviceSharedObject {
 public:
  static constexpr std::string_view EVENT_SYNCED = "dso_synced";
  static constexpr std::string_view EVENT_OFFLINE = "dso_offline";
  /// How long the first answer may take before the record counts as offline.
  static constexpr platform::Seconds kFetchTimeout = std::chrono::milliseconds(20000);

  /// The record of the run, held by the shell context; null until `prefetch`, and for the whole run when the start-up
  /// skips it.
  [[nodiscard]] static std::shared_ptr<DeviceSharedObject>& instance();

  /// Makes the record and sets `instance`. With the context "desktop" it is offline before this returns.
  static DeviceSharedObject& prefetch(const std::string& deviceId, const std::string& packageName = {},
                                      const std::string& context = {});

  DeviceSharedObject(std::string deviceId, std::string packageName = {}, std::string context = {});
  DeviceSharedObject(const DeviceSharedObject&) = delete;
  DeviceSharedObject& operator=(const DeviceSharedObject&) = delete;
  ~DeviceSharedObject();

  /// Null for a key the record doesn't hold.
  [[nodiscard]] platform::Value get(std::string_view key) const;
  /// Changes the record at once; the server hears of it with the next store request, the disk with the next flush.
  void set(std::string_view key, platform::Value value);
  [[nodiscard]] platform::Value::Map data() const;

  /// Sends the record, then saves it; "flushed", or "failed" when the device refused the write.
  std::string flush(std::size_t minDiskSpace = 0);
  void setProperty(std::string_view name, platform::Value value = {});
  void setDirty(std::string_view name);
  void transmitEvent(const std::string& event, platform::Value data = "");

  [[nodiscard]] platform::Value getServerSetting(std::string_view name) const;
  /// Null before the first merged reply of any run.
  [[nodiscard]] platform::Value getPackageNames() const;
  /// "Dump--------------" and one line per key, each to the debug log.
  void dump() const;
  void dsoOffline();

  const std::string nidu;
  const std::string packageName;
  const std::string context;
  bool synced = false;

  /// "dso_synced" and "dso_offline".
  platform::Signal<> syncedEvent;
  platform::Signal<> offlineEvent;

 private:
  enum class Request { Fetch, Store, Event };

  void send(Request request, std::string body = {});
  void merge(const platform::HttpResponse& reply);

  platform::Store* store_ = nullptr;
  bool isDsoOffline_ = false;
  platform::Handle manualTimeOut_;
  platform::Scope scope_;
};

}  // namespace shell::services
