// What ad mediation uses of the rest of the shell, in one place: the debug log, tracking, the device record and
// identifier, the game host's notices, the game's input, the managers in force, and the settings and secrets that the
// configuration holds beside the descriptor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ExtensionContext;
class Stage;
}  // namespace platform

namespace shell::adservices {

class IInterstitialAdManager;
class IRewardAdManager;

void trackEvent(const std::string& event);
/// Dropped while no game is hosted.
void notifyGame(const std::string& notice);
/// The device record's value under `name`, as text; absent when unset or when there is no device record.
[[nodiscard]] std::optional<std::string> deviceRecordText(const std::string& name);
[[nodiscard]] std::string deviceId();
[[nodiscard]] std::string packageName();
/// The base address of the makers' game-data server; empty when it is offline.
[[nodiscard]] std::string gameDataServer();
/// A key or address that the configuration's "adverts" holds (docs/configuration.md); empty when it has none. Never
/// write one to a log.
[[nodiscard]] std::string configured(std::string_view name);

/// Null while no manager of that kind is in force.
[[nodiscard]] IInterstitialAdManager* interstitials();
[[nodiscard]] IRewardAdManager* rewards();

/// A vendor's SDK, or null when the device has none.
[[nodiscard]] platform::ExtensionContext* sdk(const std::string& extensionId);
[[nodiscard]] platform::Stage& stage();

/// While a shell movie covers the game, the game's own display takes no touches.
void setGameInput(bool on);

}  // namespace shell::adservices
