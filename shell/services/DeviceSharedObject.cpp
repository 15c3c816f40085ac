#include "shell/services/DeviceSharedObject.h"

#include <map>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Store.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"

namespace shell::services {
namespace {

constexpr std::string_view kRule = "|-----------------------";
constexpr std::string_view kSettingPrefix = "s.";
constexpr std::string_view kPackageNames = "s:packageNames";
constexpr std::size_t kMostReplyBytes = 1024 * 1024;
// Longer than the fetch's own time-out: a reply that comes after the record went offline is still merged.
constexpr auto kRequestTimeout = std::chrono::seconds(60);

/// The stores opened in this run, by device identifier.
struct FetchCache {
  std::map<std::string, platform::Store*, std::less<>> stores;
};

std::map<std::string, platform::Store*, std::less<>>& fetchCache() {
  return shell::context().held<FetchCache>().stores;
}

/// The store's file name for a device identifier: whatever the identifier holds, it names a plain file of the stores'
/// folder and no other.
std::string storeName(std::string_view deviceId) {
  return "dso-" + platform::replaceAll(platform::percentEncode(deviceId), ".", "%2E");
}

/// Keys of the server's own, which are never sent back.
bool isServerKey(std::string_view key) {
  return key.starts_with(kSettingPrefix) || key.starts_with(std::string_view("s:"));
}

std::string serverAddress() { return platform::config()["servers"]["deviceRecord"].asText(); }

}  // namespace

DeviceSharedObject& DeviceSharedObject::prefetch(const std::string& deviceId, const std::string& packageName,
                                                 const std::string& context) {
  instance() = std::make_shared<DeviceSharedObject>(deviceId, packageName, context);
  return *instance();
}

std::shared_ptr<DeviceSharedObject>& DeviceSharedObject::instance() {
  return shell::context().held<std::shared_ptr<DeviceSharedObject>>();
}

DeviceSharedObject::DeviceSharedObject(std::string deviceId, std::string packageName, std::string context)
    : nidu(std::move(deviceId)), packageName(std::move(packageName)), context(std::move(context)) {
  if (const auto known = fetchCache().find(nidu); known != fetchCache().end()) {
    store_ = known->second;
    return;
  }
  store_ = &platform::store(storeName(nidu));
  manualTimeOut_ = platform::clock().after(scope_, kFetchTimeout, [this] {
    textDebug("Manual Timeout triggered.  DSO if offline.");
    dsoOffline();
  });
  if (this->context == "desktop") {
    dsoOffline();
  } else {
    send(Request::Fetch);
  }
  fetchCache().emplace(nidu, store_);
}

DeviceSharedObject::~DeviceSharedObject() = default;

platform::Value DeviceSharedObject::get(std::string_view key) const { return store_->get(key); }

void DeviceSharedObject::set(std::string_view key, platform::Value value) { store_->set(key, std::move(value)); }

platform::Value::Map DeviceSharedObject::data() const { return store_->entries(); }

std::string DeviceSharedObject::flush(std::size_t /*minDiskSpace*/) {
  setDirty({});
  return store_->flush() ? "flushed" : "failed";
}

void DeviceSharedObject::setProperty(std::string_view name, platform::Value value) {
  set(name, std::move(value));
  setDirty(name);
}

void DeviceSharedObject::setDirty(std::string_view /*name*/) {
  platform::Value own{platform::Value::Map{}};
  for (const auto& [key, value] : store_->entries()) {
    if (!isServerKey(key)) own.set(key, value);
  }
  send(Request::Store, platform::toJson(own));
}

void DeviceSharedObject::transmitEvent(const std::string& event, platform::Value data) {
  platform::Value body;
  body.set("event", event);
  body.set("data", std::move(data));
  send(Request::Event, platform::toJson(body));
}

platform::Value DeviceSharedObject::getServerSetting(std::string_view name) const {
  return get(std::string(kSettingPrefix) + std::string(name));
}

platform::Value DeviceSharedObject::getPackageNames() const { return get(kPackageNames); }

void DeviceSharedObject::dump() const {
  textDebug("Dump--------------");
  for (const auto& [key, value] : store_->entries())
    textDebug(key + ": " + (value.isText() ? value.asText() : platform::toJson(value)));
}

void DeviceSharedObject::dsoOffline() {
  if (std::exchange(isDsoOffline_, true)) return;
  manualTimeOut_.cancel();
  offlineEvent.emit();
}

void DeviceSharedObject::send(Request request, std::string body) {
  const std::string base = serverAddress();
  platform::HttpRequest http{
      .url = base + (request == Request::Event ? "/event" : "/"),
      .method = request == Request::Fetch ? platform::HttpMethod::Get : platform::HttpMethod::Post,
      .headers = {{"dso-nidu", nidu}, {"dso-package", packageName}, {"dso-ctx", context}},
      .body = std::move(body),
      .timeout = kRequestTimeout,
      .mostBytes = kMostReplyBytes};
  textDebug(kRule);
  textDebug("| DUMPING DSO REQUEST");
  textDebug(kRule);
  textDebug("| URI:     " + http.url);
  textDebug(std::string("| Method:  ") + (http.method == platform::HttpMethod::Get ? "GET" : "POST"));
  textDebug(fmt::format("| Headers: ({} total)", http.headers.size()));
  for (const auto& [name, value] : http.headers) textDebug("|          " + name + ": " + value);
  textDebug(kRule);

  if (base.empty()) {
    // Offline by configuration: the failure comes as a network's would, after this call.
    platform::clock().after(scope_, platform::Seconds(0), [this] {
      textDebug("DSO: IO Error event:no device-record server is configured");
      dsoOffline();
    });
    return;
  }
  platform::http().send(scope_, std::move(http), [this](const platform::HttpResponse& reply) {
    if (!reply.ok()) {
      textDebug("DSO: IO Error event:" + reply.error);
      dsoOffline();
      return;
    }
    merge(reply);
  });
}

void DeviceSharedObject::merge(const platform::HttpResponse& reply) {
  // Any reply shows that the server is there.
  manualTimeOut_.cancel();
  const auto parsed = platform::tryParseJson(reply.body);
  if (!parsed) {
    // Nothing of it is merged, and the record is no more in step than it was; its listeners still hear of the reply.
    platform::trace("Error: the device record's reply is not JSON");
    syncedEvent.emit();
    return;
  }
  const platform::Value& subObjects = (*parsed)["subObjects"];
  if (!subObjects.isMap()) {
    platform::trace("API Error: " + reply.body.substr(0, 200));
    return;
  }
  for (const auto& [key, value] : subObjects.asMap()) store_->set(key, value);
  for (const auto& [key, value] : (*parsed)["serverSettings"].asMap()) {
    store_->set(std::string(kSettingPrefix) + key, value);
  }
  platform::Value::List names;
  for (const platform::Value& name : (*parsed)["packageNames"].asList()) {
    if (name.isText()) names.push_back(name);
  }
  store_->set(kPackageNames, std::move(names));
  synced = true;
  store_->flush();
  syncedEvent.emit();
}

}  // namespace shell::services
