#include "shell/services/Services.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/Protocol.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/services/DeviceSharedObject.h"
#include "shell/services/FileStorage.h"
#include "shell/services/NIDU.h"
#include "shell/services/QVCoinsAPI.h"
#include "shell/services/QVGameDataAPI.h"
#include "shell/services/QVNotifyExtension.h"
#include "shell/services/ReferralExtension.h"
#include "shell/services/WrapperTools.h"
#include "shell/services/daily/DailyLevelUpdater.h"
#include "shell/services/device/LocalNotifications.h"
#include "shell/services/device/RatingPrompt.h"
#include "shell/services/gameservices/AmazonGameCircleService.h"
#include "shell/services/gameservices/GameServicesManager.h"
#include "shell/services/gameservices/GooglePlayGameService.h"
#include "shell/services/gameservices/LootsieService.h"
#include "shell/services/gameservices/SessionMService.h"
#include "shell/services/retention/EasyPushNotificationManager.h"
#include "shell/services/retention/QuickLaunchManager.h"
#include "shell/services/retention/RetentionManager.h"
#include "shell/services/retention/SharingManager.h"
#include "shell/services/retention/SimulatedSharing.h"
#include "shell/services/tracking/TrackingManager.h"

namespace shell::services {
namespace {

using platform::Value;

constexpr const char* kDolbyExtension = "device.dolbyAudio";

/// What the hooks listen with; it lasts as long as the run.
struct Wiring {
  platform::Scope scope;
};

platform::Scope& wiring() { return shell::context().held<Wiring>().scope; }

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

void notifyGame(const std::string& notice) {
  if (shell::context().appController) shell::context().appController->gameWrapper->notifyGame(notice);
}

void checkOverlays(const std::string& location) {
  if (shell::hooks().checkOverlays) shell::hooks().checkOverlays(location);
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
    return DeviceSharedObject::instance() ? DeviceSharedObject::instance()->get(name) : Value();
  };
  hooks.writeDeviceRecord = [](const std::string& name, Value value) {
    if (DeviceSharedObject::instance()) DeviceSharedObject::instance()->set(name, std::move(value));
  };
  hooks.dumpDeviceRecord = [] {
    if (DeviceSharedObject::instance()) {
      DeviceSharedObject::instance()->dump();
    } else {
      textDebug("Dump: there is no device record in this run.");
    }
  };
  hooks.flushDeviceRecord = [] {
    if (DeviceSharedObject::instance()) DeviceSharedObject::instance()->flush();
  };
}

void installGameData(ServiceHooks& hooks) {
  hooks.startGameData = [](const std::string& appId, const std::string& deviceId, const std::string& platformName,
                           bool combo) { QVGameDataAPI::init(appId, deviceId, platformName, combo); };
  hooks.logStat = [](int stat, const std::string& data) { QVGameDataAPI::logStat(stat, data); };
  hooks.comboGameLoaded = [](const std::string& gameId) { QVGameDataAPI::comboGameLoaded(gameId); };
  hooks.unloadComboGame = [] { QVGameDataAPI::unloadComboGame(); };

  hooks.calls[protocol::calls::gamedataSubscribeEmail] = [](const Value::List& a) {
    QVGameDataAPI::subscribe(text(a, 0), text(a, 1), relay(at(a, 2)), relay(at(a, 3)));
    return Value();
  };
  hooks.calls[protocol::calls::gamedataLogStat] = [](const Value::List& a) {
    QVGameDataAPI::logStat(at(a, 0).asInt(), text(a, 1), relay(at(a, 2)), relay(at(a, 3)));
    return Value();
  };
  hooks.calls[protocol::calls::coinsInit] = [](const Value::List& a) {
    const std::string appId = text(a, 0);
    QVCoinsAPI::getCurrencySchemas();
    QVCoinsAPI::loginFromDevice(NIDU::getNIDU(), at(a, 1).asInt());
    QVCoinsAPI::state().onAuth = [appId](const Value&) { QVCoinsAPI::grantAppInstall(appId); };
    return Value();
  };
  hooks.calls[protocol::calls::coinsGetLoggedIn] = [](const Value::List&) {
    return Value(QVCoinsAPI::state().loggedIn);
  };
  hooks.calls[protocol::calls::coinsGetUsername] = [](const Value::List&) {
    return Value(QVCoinsAPI::state().loggedIn ? QVCoinsAPI::state().username : std::string("Guest"));
  };
  hooks.calls[protocol::calls::coinsGrant] = [](const Value::List& a) {
    QVCoinsAPI::grantCurrency(text(a, 0), at(a, 1).asInt(), text(a, 2), text(a, 3), relay(at(a, 4)), relay(at(a, 5)));
    return Value();
  };
  hooks.calls[protocol::calls::coinsSpend] = [](const Value::List& a) {
    QVCoinsAPI::spendCurrency(text(a, 0), at(a, 1).asInt(), text(a, 2), text(a, 3), relay(at(a, 4)), relay(at(a, 5)));
    return Value();
  };
}

void installDevice(ServiceHooks& hooks) {
  hooks.filePath = [](const std::string& file) { return FileStorage::getFilePath(file); };
  hooks.updateDailyContent = [](const std::string& gameName, std::function<void()> done) {
    // It lasts until it has ended, when it lets itself go.
    auto updater = std::make_shared<std::unique_ptr<DailyLevelUpdater>>();
    *updater = std::make_unique<DailyLevelUpdater>(platform::stage(), gameName, [updater, done = std::move(done)] {
      if (done) done();
      platform::runtime().afterFrame(wiring(), [updater] { updater->reset(); });
    });
  };
  hooks.runReferral = [](const std::string& platformName) { ReferralExtension::run(platformName); };
  hooks.referralDeviceId = [] { return ReferralExtension::getDeviceID(); };
  hooks.installedPackages = [] { return WrapperTools::getInstalledPackageIDs(); };
  hooks.platformLog = [](const std::string& tag, const std::string& line) { WrapperTools::logDebug(tag, line); };
  hooks.checkPollService = [](const std::string& channel, const std::string& ctx) {
    QVNotifyExtension().checkPollService(channel, ctx);
  };
  hooks.createRatingPrompt = [](int events) { return RatingPrompt::create(events); };
  hooks.countRatingEvent = [] { RatingPrompt::countEvent(); };
  hooks.ratingConditionsMet = [] { return RatingPrompt::conditionsMet(); };
  hooks.startLocalNotifications = [] { return LocalNotifications::start(); };
  hooks.startDolbyAudio = [] {
    platform::ExtensionContext* dolby = platform::extensions().context(kDolbyExtension);
    if (!dolby || !dolby->call("isSupported").asBool()) return textDebug("Dolby audio is not supported.");
    dolby->call("create");
    textDebug("Dolby audio processing is on.");
  };
  hooks.scheduleLocalNotification = [](int id, double seconds, const std::string& title, const std::string& message,
                                       const Value& extra) {
    LocalNotifications::schedule(id, seconds, title, message, extra);
  };
  hooks.scheduleGameNotification = hooks.scheduleLocalNotification;
}

void installTracking(ServiceHooks& hooks) {
  hooks.createTracking = [] { (void)TrackingManager::getInstance(); };
  hooks.trackEvent = [](const std::string& event) { TrackingManager::trackCustomEvent(event); };
  hooks.endTrackingSession = [] { TrackingManager::endSession(); };
  hooks.calls[protocol::calls::logEvent] = [](const Value::List& a) {
    TrackingManager::trackCustomEventWithParams(text(a, 0), at(a, 1));
    return Value();
  };
}

void installGameServices(ServiceHooks& hooks) {
  hooks.createGameServices = []() -> std::shared_ptr<IGameServicesAPI> {
    GameServicesManager::REFERENCE() = std::make_shared<GameServicesManager>();
    if (settings().has(keys::kRewards)) LootsieService::create();
    if (settings().has(keys::kSessions)) {
      try {
        SessionMService::create([] {
          if (shell::context().interstitialAdManager) shell::context().interstitialAdManager->showAd("main_menu", true);
        });
      } catch (const std::exception&) {
        textDebug("Error creating SessionMService");
      }
    }
    if (settings().has(keys::kGooglePlayGames)) GooglePlayGameService::create(notifyGame);
    if (settings().has(keys::kGameCircle)) AmazonGameCircleService::create();
    return GameServicesManager::REFERENCE();
  };
  // The host holds the composite, so the portal is found inside it by its name.
  hooks.toggleRewardTimer = [](bool on) {
    if (!GameServicesManager::REFERENCE()) return;
    if (auto* portal = dynamic_cast<LootsieService*>(GameServicesManager::REFERENCE()->provider("lootsie"))) {
      portal->toggleTimer(on);
    }
  };
}

void installRetention(ServiceHooks& hooks) {
  hooks.createRetention = [] { (void)RetentionManager::getInstance(); };
  hooks.retentionGameState = [](const std::string& state) { RetentionManager::receiveGameState(state); };
  hooks.showEmailSignUpAd = [] { return RetentionManager::showEmailSignUpAd(); };
  hooks.createQuickLaunch = [] { QuickLaunchManager::create(checkOverlays); };
  hooks.showQuickLaunchSettings = [] { QuickLaunchManager::showSettings(); };
  hooks.quickLaunchGameState = [](const std::string& state) {
    QuickLaunchManager::checkOverlaysWithGameLocation(state);
  };
  hooks.createPushNotifications = [] {
    EasyPushNotificationManager::create([](const std::string& link) {
      if (shell::hooks().openStoreLink) shell::hooks().openStoreLink(link);
    });
  };
  hooks.createSharing = [] { (void)SharingManager::getInstance(); };
  SimulatedSharing::offer(wiring());
  hooks.calls[protocol::calls::shareText] = [](const Value::List& a) {
    SharingManager::shareText(text(a, 0), text(a, 1));
    return Value();
  };
  // A picture comes across as the bytes of its file, the one form of it that plain values carry.
  hooks.calls[protocol::calls::shareImage] = [](const Value::List& a) {
    const auto picture = platform::Bitmap::decode(text(a, 0), "the picture to share");
    SharingManager::shareImage(*picture, text(a, 1), text(a, 2));
    return Value();
  };
}

}  // namespace

void installServices(ServiceHooks& hooks) {
  installTracking(hooks);
  installDeviceRecord(hooks);
  installGameData(hooks);
  installDevice(hooks);
  installGameServices(hooks);
  installRetention(hooks);
}

}  // namespace shell::services
