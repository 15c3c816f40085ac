#include "shell/services/ReferralExtension.h"

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/native/Extension.h"
#include "shell/ShellContext.h"
#include "shell/services/QVGameDataAPI.h"
#include "shell/services/ReferralTransmitter.h"

namespace shell::services {
namespace {

platform::ExtensionContext* context() { return platform::extensions().context(ReferralExtension::kExtensionId); }

/// The extension's answer as text; `absent` without the extension and `failed` when the call fails.
std::string ask(const std::string& name, std::string_view absent, std::string_view failed) {
  platform::ExtensionContext* extension = context();
  if (!extension) return std::string(absent);
  try {
    return extension->call(name).asText();
  } catch (const std::exception&) {
    return std::string(failed);
  }
}

}  // namespace

ReferralExtension::State& ReferralExtension::state() { return shell::context().held<State>(); }

void ReferralExtension::init() {
  if (platform::ExtensionContext* extension = context()) {
    try {
      extension->call("init");
    } catch (const std::exception&) {
    }
  }
}

void ReferralExtension::setLoggingEnabled(bool enabled) {
  state().logging = enabled;
  if (platform::ExtensionContext* extension = context()) {
    try {
      extension->call("setLogging", {enabled});
    } catch (const std::exception&) {
    }
  }
}

std::string ReferralExtension::getReferralTag() { return ask("getReferralTag", "", "unknown(2)"); }

std::optional<platform::Value::Map> ReferralExtension::getReferral() {
  platform::ExtensionContext* extension = context();
  if (!extension) return std::nullopt;
  try {
    // A flat list: key, value, key, value...
    const platform::Value pairs = extension->call("getReferral");
    platform::Value::Map referral;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) referral[pairs[i].asText()] = pairs[i + 1];
    return referral;
  } catch (const std::exception&) {
    return platform::Value::Map{{"transmitted", "false"}};
  }
}

std::string ReferralExtension::getDeviceID() { return ask("getDeviceID", "x0000000-00000000", "x100000-00000000"); }

std::string ReferralExtension::getPackageName() { return ask("getPackageName", "unknown(1)", "unknown(2)"); }

void ReferralExtension::log(const platform::Value::List& values) {
  if (!state().logging) return;
  std::vector<std::string> words;
  for (const platform::Value& value : values) words.push_back(value.asText());
  state().log.push_back(platform::join(words, " "));
}

std::string ReferralExtension::getLog(std::size_t truncateTo) {
  while (state().log.size() > truncateTo) state().log.pop_front();
  return platform::join({state().log.begin(), state().log.end()}, "\n");
}

void ReferralExtension::run(const std::string& context) {
  if (!::shell::services::context()) return;
  init();
  const std::string gameData = QVGameDataAPI::serverAddress();
  const std::string appebee = platform::config()["servers"]["appebee"].asText();
  const ReferralTransmitter destinations[] = {
      // destination  endpoint                                                          reply    tag
      {"vyk", gameData.empty() ? "" : gameData + "/api/logInstall", "true", "", context},
      {"appebee", appebee.empty() ? "" : appebee + "/web_services/google_play_notification.php", "", "appebee",
       context},
  };
  for (const ReferralTransmitter& destination : destinations) destination.run(state().transmissions);
}

}  // namespace shell::services
