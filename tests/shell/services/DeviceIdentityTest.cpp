#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Store.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/ShellContext.h"
#include "shell/services/Checksums.h"
#include "shell/services/NIDU.h"
#include "shell/services/QVNotifyExtension.h"
#include "shell/services/ReferralExtension.h"
#include "shell/services/WrapperTools.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using platform::Value;
using shell::services::hashOf;
using shell::services::ReferralExtension;
using shell::services::WrapperTools;
using support::LoopbackServer;
using namespace std::chrono_literals;

Value result(Value value) { return Value::Map{{"result", std::move(value)}}; }

platform::RuntimeOptions withExtensions(Value extensions, Value servers = Value::Map{}) {
  platform::RuntimeOptions options;
  options.config = Value::Map{{"extensions", std::move(extensions)}, {"servers", std::move(servers)}};
  return options;
}

TEST(DeviceIdentity, HashesTextsByTheirTwoChecksums) {
  EXPECT_EQ(hashOf("abc"), "352441C2-024D0127");
  EXPECT_EQ(hashOf(""), "00000000-00000001");
  EXPECT_EQ(hashOf("a"), "E8B7BE43-00620062") << "leading zeros are kept";
  // Past one block of 5552 bytes, Adler-32 as zlib computes it.
  EXPECT_EQ(shell::services::Adler::checkSum(std::string(6000, '\xff')), 0xa49759eau);
  EXPECT_EQ(shell::services::Adler::checkSum("xxabcxx", 2, 3), shell::services::Adler::stringChecksum("abc"));
  EXPECT_EQ(shell::services::Adler::checkSum("abc", 9), 1u) << "an index past the end";
}

TEST(DeviceIdentity, WithoutExtensionsEveryAnswerIsItsFallback) {
  support::HeadlessStage app;
  shell::ShellContext shell;
  EXPECT_EQ(shell::services::NIDU::getNIDU(), "unknown");
  EXPECT_EQ(shell::services::NIDU::getPackageName(), "unknown");
  EXPECT_EQ(ReferralExtension::getDeviceID(), "x0000000-00000000");
  EXPECT_EQ(ReferralExtension::getPackageName(), "unknown(1)");
  EXPECT_EQ(ReferralExtension::getReferralTag(), "");
  EXPECT_FALSE(ReferralExtension::getReferral());
  EXPECT_EQ(WrapperTools::getMouseX(), -1);
  EXPECT_EQ(WrapperTools::getLocaleCountry(), "");
  EXPECT_TRUE(WrapperTools::getInstalledPackageIDs().empty());
  EXPECT_THROW(shell::services::QVNotifyExtension().checkPollService("news", "googleplay"), platform::Error);
}

TEST(DeviceIdentity, FailingCallsGiveTheirOwnFallbacks) {
  support::HeadlessStage app(
      withExtensions(Value::Map{{"com.vyk.nidu", Value::Map{{"behaviour", "fail"}}},
                                {"com.vyk.extensions.referral", Value::Map{{"behaviour", "fail"}}},
                                {"com.talvane.wrappertools", Value::Map{{"behaviour", "fail"}}}}));
  EXPECT_EQ(shell::services::NIDU::getNIDU(), "");
  EXPECT_EQ(ReferralExtension::getDeviceID(), "x100000-00000000");
  EXPECT_EQ(ReferralExtension::getReferralTag(), "unknown(2)");
  EXPECT_EQ(*ReferralExtension::getReferral(), (Value::Map{{"transmitted", "false"}}));
  EXPECT_EQ(WrapperTools::getMouseY(), -1);
  EXPECT_THROW((void)WrapperTools::getInstalledPackages(), platform::Error);
  EXPECT_THROW((void)WrapperTools::getLocaleCountry(), platform::Error);
}

TEST(DeviceIdentity, KeepsOneRandomIdOfEnoughLengthAcrossRuns) {
  support::HeadlessStage app;
  platform::Folder& storage = platform::storage();
  storage.write(WrapperTools::kUniqueIdFile, "ab");
  const std::string made = WrapperTools::uniqueId();
  EXPECT_GE(made.size(), 128u);
  EXPECT_EQ(storage.read(WrapperTools::kUniqueIdFile), made);
  app.restart();
  EXPECT_EQ(WrapperTools::getDeviceID(), hashOf(made));
  platform::storage().write(WrapperTools::kUniqueIdFile, "abc");
  EXPECT_EQ(WrapperTools::uniqueId(), "abc");
}

TEST(DeviceIdentity, HashesTheAndroidIdWhenTheDeviceHasOne) {
  support::HeadlessStage app(withExtensions(
      Value::Map{{"com.talvane.wrappertools", Value::Map{{"calls", Value::Map{{"getAndroidID", result("abc")}}}}}}));
  EXPECT_EQ(WrapperTools::getDeviceID(), "352441C2-024D0127");
  EXPECT_EQ(WrapperTools::getAndroidID(), "352441C2-024D0127");
}

TEST(DeviceIdentity, ListsInstalledAppsFromTheirTabbedRows) {
  support::HeadlessStage app(withExtensions(Value::Map{
      {"com.talvane.wrappertools",
       Value::Map{{"calls", Value::Map{{"getInstalledPackages",
                                        result("com.a.one\tOne\ns.id\tXYZ\ncom.b.twoo\ncom.c.three\t\tjunk\n")}}}}}}));
  EXPECT_THAT(WrapperTools::getInstalledPackageIDs(), testing::ElementsAre("com.a.one", "com.b.twoo", "com.c.three"));
  EXPECT_THAT(WrapperTools::getInstalledPackageLabels(), testing::ElementsAre("One"));
}

TEST(DeviceIdentity, PollChannelsAreLettersDigitsAndUnderscores) {
  support::HeadlessStage app(withExtensions(Value::Map{{"com.quorvel.qvnotifyservice", Value::Map{}}}));
  shell::ShellContext shell;
  shell::services::QVNotifyExtension notify;
  for (const std::string channel : {"news_2", ""}) EXPECT_NO_THROW(notify.checkPollService(channel, "ctx"));
  for (const std::string channel : {"news.2", "two words", "caf\xC3\xA9"}) {
    EXPECT_THROW(notify.checkPollService(channel, "ctx"), platform::Error) << channel;
  }
  auto& native =
      *dynamic_cast<platform::ScriptedExtension*>(platform::extensions().context("com.quorvel.qvnotifyservice"));
  EXPECT_EQ(native.callsOf("initExtension").size(), 1u);
  EXPECT_EQ(native.callsOf("checkPollService").size(), 2u);
}

struct Referral : testing::Test {
  LoopbackServer server;
  std::optional<support::HeadlessStage> app;
  /// A run of its own for each start.
  std::optional<shell::ShellContext> shell;

  void start(const std::string& tag,
             const Value& referral = Value::List{"raw_referrer", "utm_source=ad&x=1", "campaign", "spring"}) {
    Value calls =
        Value::Map{{"getReferralTag", result(tag)},
                   {"getDeviceID", result("ref-device")},
                   {"getPackageName", result("air.com.quorvel.testapp")},
                   {"getReferral", referral.isNull() ? Value(Value::Map{{"behaviour", "fail"}}) : result(referral)}};
    auto options = withExtensions(Value::Map{{"com.vyk.extensions.referral", Value::Map{{"calls", calls}}}},
                                  Value::Map{{"gameData", server.url("")}, {"appebee", server.url("")}});
    shell.reset();
    if (app) {
      app->restart();
    } else {
      app.emplace(options);
    }
    shell.emplace();
  }
  void run() {
    ReferralExtension::run("googleplay");
    app->wait(1s);
  }
};

TEST_F(Referral, IsSentOnceToEachDestinationThatAcceptsIt) {
  std::string reply = "true\n";
  server.answer("POST", "/api/logInstall", [&](const support::Received&) {
    return LoopbackServer::Reply{reply, "text/plain"};
  });
  server.answer("POST", "/web_services/google_play_notification.php", "anything");
  start("appebee");
  run();
  ASSERT_EQ(server.received("/api/logInstall").size(), 1u);
  const auto sent = server.received("/api/logInstall")[0];
  EXPECT_EQ(sent.param("device_id"), "ref-device");
  EXPECT_EQ(sent.param("referral_data"), "utm_source%3Dad%26x%3D1") << "encoded once before the form's own encoding";
  EXPECT_EQ(sent.param("ref_raw_referrer"), "utm_source=ad&x=1");
  EXPECT_EQ(sent.param("ref_campaign"), "spring");
  EXPECT_EQ(sent.param("context"), "googleplay");
  EXPECT_EQ(server.received("/web_services/google_play_notification.php").size(), 1u);

  reply = "true";
  run();
  EXPECT_EQ(server.received("/api/logInstall").size(), 2u) << "a reply other than \"true\" leaves it unmarked";
  EXPECT_EQ(server.received("/web_services/google_play_notification.php").size(), 1u) << "accepted before";
  run();
  EXPECT_EQ(server.received("/api/logInstall").size(), 2u);
  EXPECT_TRUE(platform::store(ReferralExtension::kStoreName).get("vyk").asBool());
}

TEST_F(Referral, SkipsTheDestinationWhoseTagItIsNotAndStillSendsAFailedReferral) {
  server.answer("POST", "/api/logInstall", Value("true").asText());
  server.answer("POST", "/web_services/google_play_notification.php", "ok");
  start("null", Value());
  ReferralExtension::setLoggingEnabled(true);
  run();
  EXPECT_TRUE(server.received("/web_services/google_play_notification.php").empty());
  ASSERT_EQ(server.received("/api/logInstall").size(), 1u);
  EXPECT_EQ(server.received("/api/logInstall")[0].param("ref_transmitted"), "false");
  EXPECT_EQ(server.received("/api/logInstall")[0].param("referral_tag"), "");
  EXPECT_THAT(ReferralExtension::getLog(), testing::HasSubstr("Referral tag mismatch:  vs appebee for appebee"));
  EXPECT_EQ(ReferralExtension::getLog(1), "Succesful storage for vyk");
}

TEST(DeviceIdentity, TheDebugLogReachesTheDevicesOwnLog) {
  support::ShellApp app({.settings = {{"ctx", "ark"}, {"dbg", "logcat"}},
                         .config = Value::Map{{"extensions", Value::Map{{"com.talvane.wrappertools", Value::Map{}}}}},
                         .withServices = true});
  app.startAndLoad();
  const auto& tools =
      dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(WrapperTools::kExtensionId));
  EXPECT_THAT(tools.callsOf("logDebug"), testing::Contains(Value::List{"QVGameWrapper", "Fully Initialized."}));
}

}  // namespace
