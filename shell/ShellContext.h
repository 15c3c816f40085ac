// Everything the shell shares for one run of the app: its settings, its configuration variables, the hooks its
// services fill, the shared instances of the start-up, and each service's one instance. `main` makes one once the
// runtime has started, and a test one for each app it starts; a restart is a new context, so nothing of the run
// before is left over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/display/Geometry.h"
#include "shell/ALSettings.h"
#include "shell/AppContext.h"
#include "shell/GameConfig.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/IInterstitialAdManager.h"
#include "shell/adservices/IRewardAdManager.h"

namespace shell {

class AppController;
class QVGameWrapper;

class ShellContext {
 public:
  /// Becomes the run's context. There is one at a time: making a second while one exists stops the app.
  explicit ShellContext(ALSettings settings = {});
  ShellContext(const ShellContext&) = delete;
  ShellContext& operator=(const ShellContext&) = delete;
  /// Takes the app down (`takeDownApp`), then the hooks, then the services' instances, the last made first.
  ~ShellContext();

  /// Takes down the controller with its game host, the ad managers and the store context, in that order: the root
  /// view does as it goes, and the context does for a view that outlives it.
  void takeDownApp();

  ALSettings settings;
  GameConfig variables;
  ServiceHooks hooks;

  /// The root view while it exists; the stage owns it.
  QVGameWrapper* instance = nullptr;
  std::shared_ptr<AppContext> ctx;
  std::unique_ptr<AppController> appController;
  /// Absent while there is no ad mediation: the shell then shows no adverts.
  std::shared_ptr<adservices::IInterstitialAdManager> interstitialAdManager;
  std::shared_ptr<adservices::IRewardAdManager> rewardAdManager;
  std::string ORIENTATION = "unknown";
  /// The design size of the app.
  platform::Rect originalScreenRect;
  std::string renderMode = "cpu";
  double sessionId = 0;
  /// Where the debug log's lines go; to the trace output while it is empty.
  std::function<void(std::string_view)> debugLogWriter;

  /// What a service keeps for the whole run, by its type: made empty on first use and dropped with the context.
  /// A service keeps its one instance as `held<std::unique_ptr<Service>>()`.
  template <class Kept>
  [[nodiscard]] Kept& held() {
    for (const auto& [type, kept] : held_) {
      if (type == typeid(Kept)) return *static_cast<Kept*>(kept.get());
    }
    auto kept = std::make_shared<Kept>();
    Kept& made = *kept;
    held_.emplace_back(typeid(Kept), std::move(kept));
    return made;
  }

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> held_;
};

/// The run's context. Everything in the shell runs inside one, so its absence is a fault: it stops the app with a
/// message that says so.
[[nodiscard]] ShellContext& context();
/// Whether a run is under way, for what may also be taken down after its end.
[[nodiscard]] bool hasContext();

[[nodiscard]] inline ALSettings& settings() { return context().settings; }
[[nodiscard]] inline GameConfig& variables() { return context().variables; }

}  // namespace shell
