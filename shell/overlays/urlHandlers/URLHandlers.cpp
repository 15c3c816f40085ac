// The link handlers of the store contexts. They differ only in whether they count the link and in the one link form
// of their own store, so one table and one handler serve them all.
#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/native/Extension.h"
#include "platform/native/Links.h"
#include "shell/DebugLog.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/urlHandlers/AndroidOS.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"
#include "shell/services/QVGameDataAPI.h"
#include "shell/services/WrapperTools.h"

namespace shell::overlays {
namespace {

using services::QVGameDataAPI;

constexpr const char* kNookShopExtension = "com.quorvel.nookshop";

void openNookShop(const SimpleURL& url) {
  platform::ExtensionContext* shop = platform::extensions().context(kNookShopExtension);
  if (!shop) return platform::trace("No Nook shop on this device for " + url.rest);
  try {
    static_cast<void>(shop->call("showDetails", {platform::Value(url.rest)}));
  } catch (const platform::Error& error) {
    platform::trace(std::string("Nook shop: ") + error.what());
  }
}

void openNabiStore(const SimpleURL& url) {
  textDebug("opening package:" + url.rest);
  services::WrapperTools::launchNabiStore(url.rest);
}

void launchAppPlace(const SimpleURL& url) {
  const std::string whole = url.toString();
  AndroidOS::launchViewIntent(whole);
  textDebug(whole);
}

void doNothing(const SimpleURL&) {}

struct HandlerRow {
  UrlHandlerKind kind;
  std::string_view name;
  bool countsLinks;
  std::string_view ownForm;
  void (*openOwnForm)(const SimpleURL&);
};

constexpr std::array kHandlers = {
    //         kind                        handler                   counted  own form       what it does
    HandlerRow{UrlHandlerKind::Standard, "StandardURLHandler", true, "", &doNothing},
    HandlerRow{UrlHandlerKind::Nook, "NookURLHandler", true, "nookdetails", &openNookShop},
    HandlerRow{UrlHandlerKind::Nabi, "NabiURLHandler", true, "nabidetails", &openNabiStore},
    HandlerRow{UrlHandlerKind::SnappCloud, "SnappCloudURLHandler", false, "appplace", &launchAppPlace},
    HandlerRow{UrlHandlerKind::IOS, "iOSURLHandler", false, "something", &doNothing},
};

// Links reach the handlers from servers and pages, so only what the stores and the studio's pages use is opened: never
// a local file or a script.
constexpr std::array<std::string_view, 9> kSystemSchemes = {
    "http", "https", "mailto", "market", "meepstore", "samsungapps", "nookdetails", "nabidetails", "appplace"};

class StoreURLHandler : public IURLHandler {
 public:
  explicit StoreURLHandler(const HandlerRow& row) : row_(row) {}

  void handleURL(const SimpleURL& url) override {
    if (row_.countsLinks && hooks().logStat) hooks().logStat(QVGameDataAPI::STAT_HANDLE_URL, url.rest);
    if (!row_.ownForm.empty() && url.protocol == row_.ownForm) return row_.openOwnForm(url);
    if (!opensWithSystem(url)) {
      return textDebug(std::string(row_.name) + ": not opening " + platform::percentEncode(url.toString(), ":/?&=") +
                       ", which is no web, mail or store link");
    }
    static_cast<void>(platform::openLink(url.toString()));
  }

 private:
  const HandlerRow& row_;
};

}  // namespace

bool opensWithSystem(const SimpleURL& url) {
  if (!url.protocol) {
    // "mailto:" has no "//".
    const std::string lower = platform::toLower(url.rest);
    return lower.starts_with("mailto:") && url.rest.find('/') == std::string::npos;
  }
  return std::ranges::count(kSystemSchemes, platform::toLower(*url.protocol)) > 0;
}

std::shared_ptr<IURLHandler> urlHandlerFor(UrlHandlerKind kind) {
  const auto row = std::ranges::find(kHandlers, kind, &HandlerRow::kind);
  return std::make_shared<StoreURLHandler>(row != kHandlers.end() ? *row : kHandlers.front());
}

}  // namespace shell::overlays
