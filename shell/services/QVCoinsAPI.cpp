#include "shell/services/QVCoinsAPI.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "shell/ShellContext.h"
#include "shell/services/APICall.h"

namespace shell::services {
namespace {

/// Without an error callback of the caller's, a failure is traced.
void call(std::string_view name, const platform::HttpFields& fields, APICall::Callback onSuccess,
          APICall::Callback onError = {}) {
  if (!onError) {
    onError = [](const platform::Value& details) { platform::trace("[APICall] Error " + details["error"].asText()); };
  }
  APICall::send(QVCoinsAPI::state().requests, QVCoinsAPI::serverAddress(), name, fields, APICall::Failure::ErrorValue,
                std::move(onSuccess), std::move(onError), "auth");
}

platform::HttpFields signedIn() {
  return {{"device", QVCoinsAPI::state().deviceId}, {"auth", QVCoinsAPI::state().auth}};
}

}  // namespace

QVCoinsAPI::State& QVCoinsAPI::state() { return shell::context().held<State>(); }

std::string QVCoinsAPI::serverAddress() { return platform::config()["servers"]["coins"].asText(); }

void QVCoinsAPI::loginFromDevice(const std::string& deviceId, std::int32_t gameId) {
  state().gameId = gameId;
  call("loginFromDevice", {{"device", deviceId}}, [](const platform::Value& reply) {
    state().loggedIn = true;
    state().auth = reply["auth_hash"].asText();
    state().username = reply["username"].asText();
    state().deviceId = reply["device_id"].asText();
    state().userObject = reply;
    if (state().onAuth) state().onAuth(reply);
    requestBalance();
    getInstalledApps();
  });
}

void QVCoinsAPI::requestBalance() {
  if (!state().loggedIn) return;
  call("balance", signedIn(), updateBalance);
}

void QVCoinsAPI::getInstalledApps() {
  if (!state().loggedIn) return;
  call("getInstalledApps", signedIn(), updateApps, [](const platform::Value& error) {
    platform::trace("AppsListError: " + platform::toJson(error));
    // The grant that waited for the list goes out all the same; the server knows what it rewarded.
    if (const auto pending = std::exchange(state().pendingGrant, std::nullopt)) {
      state().apps.emplace();
      grantAppInstall(*pending);
    }
  });
}

void QVCoinsAPI::grantAppInstall(const std::string& appId) {
  if (!state().loggedIn) return;
  if (!state().apps) {
    state().pendingGrant = appId;
    return;
  }
  if (std::ranges::find(*state().apps, appId) != state().apps->end()) return;
  platform::HttpFields fields = signedIn();
  fields.insert(fields.end(), {{"app_id", appId}, {"game_id", std::to_string(state().gameId)}});
  call("grantAppInstall", fields, [](const platform::Value& reply) {
    platform::trace("App install! " + platform::toJson(reply));
    updateApps(reply["apps"]);
    updateBalance(reply["balance"]);
  });
}

void QVCoinsAPI::grantCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                               const std::string& trigger, Callback successCallback, Callback failedCallback) {
  transfer("grantCurrency", currency, amount, reason, trigger, std::move(successCallback), std::move(failedCallback));
}

void QVCoinsAPI::spendCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                               const std::string& trigger, Callback successCallback, Callback failedCallback) {
  transfer("spendCurrency", currency, amount, reason, trigger, std::move(successCallback), std::move(failedCallback));
}

void QVCoinsAPI::transfer(std::string_view name, const std::string& currency, std::int32_t amount,
                          const std::string& reason, const std::string& trigger, Callback successCallback,
                          Callback failedCallback) {
  if (!state().loggedIn) return;
  platform::HttpFields fields = signedIn();
  fields.insert(fields.end(), {{"currency", currency},
                               {"amount", std::to_string(amount)},
                               {"reason", reason},
                               {"trigger", trigger},
                               {"game_id", std::to_string(state().gameId)}});
  call(
      name, fields,
      [successCallback = std::move(successCallback)](const platform::Value& reply) {
        platform::trace("Succesful Transfer");
        requestBalance();
        if (successCallback) successCallback(reply);
      },
      [failedCallback = std::move(failedCallback)](const platform::Value& error) {
        platform::trace("Transfer Error " + platform::toJson(error));
        requestBalance();
        if (failedCallback) failedCallback(error);
      });
}

void QVCoinsAPI::getCurrencySchemas() {
  call("getCurrencySchemas", {}, [](const platform::Value& entries) {
    state().currencies.clear();
    for (const platform::Value& schema : entries.asList()) {
      if (schema["currency"].isText()) state().currencies[schema["currency"].asText()] = schema;
    }
  });
}

std::string QVCoinsAPI::formatCurrency(const std::string& currency, double amount) {
  std::string text = platform::numberToText(amount);
  const auto schema = state().currencies.find(currency);
  if (schema == state().currencies.end()) return text;
  // A schema without a prefix or a suffix has none.
  return schema->second["prefix"].asText() + text + schema->second["suffix"].asText();
}

void QVCoinsAPI::updateBalance(const platform::Value& entries) {
  for (const platform::Value& entry : entries.asList()) {
    if (!entry.has("currency_id")) continue;
    const std::string currency = entry["currency_id"].asText();
    state().balance[currency] = entry["amount"];
    platform::trace(currency + ":" + entry["amount"].asText());
  }
  if (state().onBalanceChange) state().onBalanceChange();
}

void QVCoinsAPI::updateApps(const platform::Value& entries) {
  std::vector<std::string> ids;
  for (const platform::Value& entry : entries.asList()) {
    if (entry.has("app_id")) ids.push_back(entry["app_id"].asText());
  }
  state().apps = std::move(ids);
  if (state().onAppsChange) state().onAppsChange();
  if (const auto pending = std::exchange(state().pendingGrant, std::nullopt)) grantAppInstall(*pending);
}

}  // namespace shell::services
