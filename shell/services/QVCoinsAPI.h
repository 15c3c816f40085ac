// The client of the makers' coins server: a virtual-currency account that logs in by device, with its balance per
// currency, the apps whose install it was rewarded for, and grants and spends. It lives in memory for the run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  /// Logged out, with nothing known, as at the start of a run.
  static void reset();

  static inline std::int32_t gameId = 1;
  static inline bool loggedIn = false;
  static inline std::string auth;
  static inline std::string username;
  static inline std::string deviceId;
  static inline platform::Value userObject;
  static inline Callback onAuth;
  static inline std::function<void()> onBalanceChange;
  static inline std::function<void()> onAppsChange;
  /// Absent until the first list arrives.
  static inline std::optional<std::vector<std::string>> apps;
  static inline platform::Value::Map balance;
  static inline platform::Value::Map currencies;

 private:
  static void transfer(std::string_view name, const std::string& currency, std::int32_t amount,
                       const std::string& reason, const std::string& trigger, Callback successCallback,
                       Callback failedCallback);
  static void updateBalance(const platform::Value& entries);
  static void updateApps(const platform::Value& entries);

  /// A grant asked for before the app list came, sent once it has.
  static inline std::optional<std::string> pendingGrant_;
};

}  // namespace shell::services
