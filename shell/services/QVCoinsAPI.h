// The client of the makers' coins server: a virtual-currency account that logs in by device, with its balance per
// currency, the apps whose install it was rewarded for, and grants and spends. It lives in memory for the run, in the
// shell context.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"

namespace shell::services {

class QVCoinsAPI {
 public:
  using Callback = std::function<void(const platform::Value&)>;

  /// The server's base address from the configuration; empty means offline.
  [[nodiscard]] static std::string serverAddress();

  static void loginFromDevice(const std::string& deviceId, std::int32_t gameId);
  /// These four do nothing, and call back nothing, until a login has succeeded.
  static void requestBalance();
  static void getInstalledApps();
  static void grantAppInstall(const std::string& appId);
  static void grantCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                            const std::string& trigger, Callback successCallback = {}, Callback failedCallback = {});
  static void spendCurrency(const std::string& currency, std::int32_t amount, const std::string& reason,
                            const std::string& trigger, Callback successCallback = {}, Callback failedCallback = {});
  static void getCurrencySchemas();
  /// The schema's prefix, the amount and its suffix; the amount alone for a currency without a schema.
  [[nodiscard]] static std::string formatCurrency(const std::string& currency, double amount);
  /// The account of the run: logged out, with nothing known, at its start.
  struct State {
    std::int32_t gameId = 1;
    bool loggedIn = false;
    std::string auth;
    std::string username;
    std::string deviceId;
    platform::Value userObject;
    Callback onAuth;
    std::function<void()> onBalanceChange;
    std::function<void()> onAppsChange;
    /// Absent until the first list arrives.
    std::optional<std::vector<std::string>> apps;
    platform::Value::Map balance;
    platform::Value::Map currencies;
    /// A grant asked for before the app list came, sent once it has.
    std::optional<std::string> pendingGrant;
    platform::Scope requests;
  };
  [[nodiscard]] static State& state();

 private:
  static void transfer(std::string_view name, const std::string& currency, std::int32_t amount,
                       const std::string& reason, const std::string& trigger, Callback successCallback,
                       Callback failedCallback);
  static void updateBalance(const platform::Value& entries);
  static void updateApps(const platform::Value& entries);
};

}  // namespace shell::services
