#include "shell/services/Services.h"

#include "platform/core/Json.h"
#include "platform/core/Scope.h"
#include "shell/DebugLog.h"
#include "shell/ServiceHooks.h"
#include "shell/services/DeviceSharedObject.h"
#include "shell/services/FileStorage.h"
#include "shell/services/NIDU.h"
#include "shell/services/QVCoinsAPI.h"
#include "shell/services/QVGameDataAPI.h"
#include "shell/services/QVNotifyExtension.h"
#include "shell/services/ReferralExtension.h"
#include "shell/services/WrapperTools.h"
#include "shell/services/device/LocalNotifications.h"
#include "shell/services/device/RatingPrompt.h"
#include "shell/services/tracking/TrackingManager.h"

namespace shell::services {
namespace {

using platform::Value;

/// What the hooks listen with; it lasts as long as the installation.
platform::Scope& wiring() {
  static platform::Scope scope;
  return scope;
}

/// A callback that a game handed over, as a client's callback.
std::function<void(const Value&)> relay(const Value& callback) {
  if (!callback.isCallback()) return {};
  return [callback](const Value& reply) { callback.call({reply}); };
}

std::string text(const Value::List& args, std::size_t i) { return i < args.size() ? args[i].asText() : std::string(); }
const Value& at(const Value::List& args, std::size_t i) {
  static const Value none;
  return i < args.size() ? args[i] : none;
}

void forgetPreviousRun() {
  wiring().clear();
  DeviceSharedObject::forgetRun();
  QVGameDataAPI::reset();
  QVCoinsAPI::reset();
  TrackingManager::reset();
  ReferralExtension::reset();
  QVNotifyExtension::reset();
}

void installDeviceRecord(ServiceHooks& hooks) {
  hooks.deviceId = [] { return NIDU::getNIDU(); };
  hooks.packageName = [] { return NIDU::getPackageName(); };
  hooks.startDeviceRecord = [](const std::string& ctx, std::function<void()> synced, std::function<void()> offline) {
    DeviceSharedObject& record = DeviceSharedObject::prefetch(NIDU::getNIDU(), NIDU::getPackageName(), ctx);
    record.syncedEvent.connectOnce(wiring(), std::move(synced));
    record.offlineEvent.connect(wiring(), std::move(offline));
  };
  hooks.readDeviceRecord = [](const std::string& name) {
    return DeviceSharedObject::instance ? DeviceSharedObject::instance->get(name) : Value();
  };
  hooks.writeDeviceRecord = [](const std::string& name, Value value) {
    if (DeviceSharedObject::instance) DeviceSharedObject::instance->set(name, std::move(value));
  };
  hooks.dumpDeviceRecord = [] {
    if (DeviceSharedObject::instance) {
      DeviceSharedObject::instance->dump();
    } else {
      textDebug("Dump: there is no device record in this run.");
    }
  };
  hooks.flushDeviceRecord = [] {
    if (DeviceSharedObject::instance) DeviceSharedObject::instance->flush();
  };
}

void installGameData(ServiceHooks& hooks) {
  hooks.startGameData = [](const std::string& appId, const std::string& deviceId, const std::string& platformName,
                           bool combo) { QVGameDataAPI::init(appId, deviceId, platformName, combo); };
  hooks.logStat = [](int stat, const std::string& data) { QVGameDataAPI::logStat(stat, data); };
  hooks.comboGameLoaded = [](const std::string& gameId) { QVGameDataAPI::comboGameLoaded(gameId); };
  hooks.unloadComboGame = [] { QVGameDataAPI::unloadComboGame(); };

  hooks.calls["gamedataSubscribeEmail"] = [](const Value::List& a) {
    QVGameDataAPI::subscribe(text(a, 0), text(a, 1), relay(at(a, 2)), relay(at(a, 3)));
    return Value();
  };
  hooks.calls["gamedataLogStat"] = [](const Value::List& a) {
    QVGameDataAPI::logStat(at(a, 0).asInt(), text(a, 1), relay(at(a, 2)), relay(at(a, 3)));
    return Value();
  };
  hooks.calls["coinsInit"] = [](const Value::List& a) {
    const std::string appId = text(a, 0);
    QVCoinsAPI::getCurrencySchemas();
    QVCoinsAPI::loginFromDevice(NIDU::getNIDU(), at(a, 1).asInt());
    QVCoinsAPI::onAuth = [appId](const Value&) { QVCoinsAPI::grantAppInstall(appId); };
    return Value();
  };
  hooks.calls["coinsGetLoggedIn"] = [](const Value::List&) { return Value(QVCoinsAPI::loggedIn); };
  hooks.calls["coinsGetUsername"] = [](const Value::List&) {
    return Value(QVCoinsAPI::loggedIn ? QVCoinsAPI::username : std::string("Guest"));
  };
  hooks.calls["coinsGrant"] = [](const Value::List& a) {
    QVCoinsAPI::grantCurrency(text(a, 0), at(a, 1).asInt(), text(a, 2), text(a, 3), relay(at(a, 4)), relay(at(a, 5)));
    return Value();
  };
  hooks.calls["coinsSpend"] = [](const Value::List& a) {
    QVCoinsAPI::spendCurrency(text(a, 0), at(a, 1).asInt(), text(a, 2), text(a, 3), relay(at(a, 4)), relay(at(a, 5)));
    return Value();
  };
}

void installDevice(ServiceHooks& hooks) {
  hooks.filePath = [](const std::string& file) { return FileStorage::getFilePath(file); };
  hooks.runReferral = [](const std::string& platformName) { ReferralExtension::run(platformName); };
  hooks.referralDeviceId = [] { return ReferralExtension::getDeviceID(); };
  hooks.installedPackages = [] { return WrapperTools::getInstalledPackageIDs(); };
  hooks.checkPollService = [](const std::string& channel, const std::string& ctx) {
    QVNotifyExtension().checkPollService(channel, ctx);
  };
  hooks.createRatingPrompt = [](int events) { return RatingPrompt::create(events); };
  hooks.countRatingEvent = [] { RatingPrompt::countEvent(); };
  hooks.startLocalNotifications = [] { return LocalNotifications::start(); };
  hooks.scheduleLocalNotification = [](int id, double seconds, const std::string& title, const std::string& message,
                                       const Value& extra) {
    LocalNotifications::schedule(id, seconds, title, message, extra);
  };
}

void installTracking(ServiceHooks& hooks) {
  hooks.createTracking = [] { (void)TrackingManager::getInstance(); };
  hooks.trackEvent = [](const std::string& event) { TrackingManager::trackCustomEvent(event); };
  hooks.endTrackingSession = [] { TrackingManager::endSession(); };
  hooks.calls["logEvent"] = [](const Value::List& a) {
    TrackingManager::trackCustomEventWithParams(text(a, 0), at(a, 1));
    return Value();
  };
}

}  // namespace

void installServices(ServiceHooks& hooks) {
  forgetPreviousRun();
  installTracking(hooks);
  installDeviceRecord(hooks);
  installGameData(hooks);
  installDevice(hooks);
}

}  // namespace shell::services
