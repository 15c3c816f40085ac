// The store context: everything that differs between the app stores that one build ships to. The start-up makes one
// from the setting "ctx"; the table in AppContext.cpp holds the differences.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scope.h"
#include "shell/PlatformType.h"

namespace shell {

/// How the store wants links opened; the link handlers act on it.
enum class UrlHandlerKind { Standard, Nook, Nabi, SnappCloud, IOS };

/// The store address of another app.
struct AppPurchasePageLinks {
  std::string packageName;
  std::string url;
};

class AppContext {
 public:
  /// For "ctx": the context of that store, or the desktop one for an absent or unknown value.
  [[nodiscard]] static std::shared_ptr<AppContext> forSetting(std::string_view ctx);
  /// The line the start-up writes to the debug log after choosing the context for "ctx".
  [[nodiscard]] static std::string logLineFor(std::string_view ctx);
  /// Whether "ctx" names the desktop context itself, which alone sizes the first window from "wid" and "hei".
  [[nodiscard]] static bool sizesWindow(std::string_view ctx) { return ctx == "desktop"; }

  [[nodiscard]] static std::shared_ptr<AppContext> desktopContext();
  [[nodiscard]] static std::shared_ptr<AppContext> nookContext();
  [[nodiscard]] static std::shared_ptr<AppContext> amazonContext();
  [[nodiscard]] static std::shared_ptr<AppContext> appWorldContext();
  [[nodiscard]] static std::shared_ptr<AppContext> nabiContext();
  [[nodiscard]] static std::shared_ptr<AppContext> arkContext();
  [[nodiscard]] static std::shared_ptr<AppContext> mobil8Context();
  [[nodiscard]] static std::shared_ptr<AppContext> operaContext();
  [[nodiscard]] static std::shared_ptr<AppContext> mobirooContext();
  [[nodiscard]] static std::shared_ptr<AppContext> meepContext();
  [[nodiscard]] static std::shared_ptr<AppContext> tstoreContext();
  [[nodiscard]] static std::shared_ptr<AppContext> synapsyContext();
  [[nodiscard]] static std::shared_ptr<AppContext> googlePlayContext();
  [[nodiscard]] static std::shared_ptr<AppContext> snappCloudContext();
  [[nodiscard]] static std::shared_ptr<AppContext> iOSContext();
  [[nodiscard]] static std::shared_ptr<AppContext> samsungContext();

  int platform = static_cast<int>(PlatformType::DESKTOP);
  UrlHandlerKind urlHandler = UrlHandlerKind::Standard;
  /// The prefix a package name is appended to when no direct link matches; "NA" means none.
  std::string defaultDirectLink = "NA";
  bool useMoreGames = true;
  /// The app controller opens the test console.
  bool testing = false;
  bool skipSplash = false;
  bool wrapperTapToResume = false;
  std::string developer;
  /// Of the centred game.
  int yOffset = 0;
  std::string moreGamesBaseURL;
  /// Empty while the advert server is offline.
  std::string inGameAdURL;
  std::string localAdURL;
  /// Fills on the frame after the context is made, from "directLinks.xml".
  std::vector<AppPurchasePageLinks> directLinks;

  [[nodiscard]] std::string getPlatformName() const { return platformToString(platform); }
  [[nodiscard]] bool addsReferrer() const { return referrer_; }

 private:
  struct Row;
  static std::shared_ptr<AppContext> make(const Row& row);
  void loadDirectLinks();

  bool referrer_ = false;
  platform::Scope scope_;
};

}  // namespace shell
