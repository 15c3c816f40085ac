/*
 * Builds the settings that differ from one app store to the next. forSetting() looks the setting's
 * name up in a table of factories; each factory hands one row to make(), which fills a context
 * from it and from the configuration's server addresses. make() then has loadDirectLinks() read
 * the links file through the clock, so the links come separately from the rest. Without a runtime
 * the built-in store hosts serve, the server addresses are empty and no links are read.
 */
#include "shell/AppContext.h"

#include <array>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"

namespace shell {
namespace {

constexpr std::string_view kDirectLinksFile = "directLinks.xml";
constexpr std::string_view kAdvertFeedPath = "/selector/ads/?d=";
// "%3D" is an encoded "=", so the store sees one parameter, `referrer`, whose value is
// "utm_source=" and the app's id. It starts with "&", so it needs an address that already has a
// query.
constexpr std::string_view kReferrer = "&referrer=utm_source%3D";

/// A store page prefix: a host that the configuration's "storeHosts" may replace under `store`, then a fixed path.
struct StoreLink {
  std::string_view store;
  std::string_view host;
  std::string_view path;
};

constexpr StoreLink kNoLink{};
constexpr StoreLink kAmazonLink{"amazon", "https://www.amazon.com", "/gp/mas/dl/android?p="};
constexpr StoreLink kGooglePlayLink{"googleplay", "https://play.google.com", "/store/apps/details?id="};
constexpr StoreLink kOperaLink{"opera", "https://apps.opera.com", "/en_ua/?package="};
// The store gives its download folder to each partner, so it can only come from the configuration.
constexpr StoreLink kSynapsyLink{"synapsy", "", ""};
// The scheme and its fixed part sit in `host`, with no path, so a configured host replaces the
// whole prefix.
constexpr StoreLink kMeepLink{"meep", "meepstore://details?id=", ""};
constexpr StoreLink kSamsungLink{"samsung", "samsungapps://ProductDetail/", ""};

// Gives "NA" when there is no prefix to offer. With a configured host "H", kGooglePlayLink gives
// "H/store/apps/details?id=".
std::string prefixOf(const StoreLink& link) {
  if (link.store.empty()) return "NA";
  std::string host(link.host);
  if (platform::hasRuntime()) host = platform::config()["storeHosts"][link.store].asText(host);
  // kSynapsyLink gets here when nothing is configured; going on would give an empty prefix in
  // place of "NA".
  if (host.empty()) return "NA";
  return host + std::string(link.path);
}

std::string server(std::string_view name) {
  return platform::hasRuntime() ? platform::config()["servers"][name].asText() : std::string();
}

}  // namespace

// What sets one platform's context apart. make() copies what it needs and keeps no reference,
// since the row is a temporary that lasts only for the call.
struct AppContext::Row {
  PlatformType platform;
  UrlHandlerKind handler;
  const StoreLink& link;
  bool useMoreGames;
  bool testing;
  bool referrer;
};

namespace {

using Kind = UrlHandlerKind;
using Factory = std::shared_ptr<AppContext> (*)();

// Ties a setting to its factory. Settings may share a factory and still have their own log line,
// as "nook" and "nookhub" do.
struct ContextRow {
  std::string_view ctx;
  Factory factory;
  std::string_view logLine;
};

// The "mobil8" setting lacks the e of the platform's name, and mobiroo reports itself as ark to every server.
const std::array kContexts = {
    //          "ctx"         factory                          log line
    ContextRow{"nook", &AppContext::nookContext, "Nook Context"},
    ContextRow{"nookhub", &AppContext::nookContext, "NookHub Context"},
    ContextRow{"amazon", &AppContext::amazonContext, "Amazon Context"},
    ContextRow{"appworld", &AppContext::appWorldContext, "AppWorld Context"},
    ContextRow{"nabi", &AppContext::nabiContext, "Nabi Context"},
    ContextRow{"googleplay", &AppContext::googlePlayContext, "Google Context"},
    ContextRow{"tstore", &AppContext::tstoreContext, "tStore Context"},
    ContextRow{"appebee", &AppContext::googlePlayContext, "appebee Context"},
    ContextRow{"ark", &AppContext::arkContext, "Ark Context"},
    ContextRow{"meep", &AppContext::meepContext, "Meep Context"},
    ContextRow{"mobil8", &AppContext::mobil8Context, "Mobil8 Context"},
    ContextRow{"opera", &AppContext::operaContext, "Opera Context"},
    ContextRow{"synapsy", &AppContext::synapsyContext, "Synapsy"},
    ContextRow{"mobiroo", &AppContext::mobirooContext, "Ark Context"},
    ContextRow{"samsung", &AppContext::samsungContext, "Samsung Context"},
    ContextRow{"desktop", &AppContext::desktopContext, "Desktop Context"},
    ContextRow{"snappcloud", &AppContext::snappCloudContext, "SnappCloud Context Created"},
    ContextRow{"ios", &AppContext::iOSContext, "iOS Context Created"},
};
// Returned for a setting without a row, although forSetting() serves it the desktop context.
constexpr std::string_view kUnknownContextLine = "Unkown Context";

// The match is exact, letter case included: "Nook" finds nothing. Null means there is no row; any
// other result points into the constant table and stays valid.
const ContextRow* rowFor(std::string_view ctx) {
  for (const ContextRow& row : kContexts) {
    if (row.ctx == ctx) return &row;
  }
  return nullptr;
}

}  // namespace

// An unknown setting, or an empty one, falls back to the desktop context, which has `testing` on.
std::shared_ptr<AppContext> AppContext::forSetting(std::string_view ctx) {
  const ContextRow* row = rowFor(ctx);
  return row ? row->factory() : desktopContext();
}

std::string AppContext::logLineFor(std::string_view ctx) {
  const ContextRow* row = rowFor(ctx);
  return std::string(row ? row->logLine : kUnknownContextLine);
}

// clang-format off
//                                                        platform                  links opened by  store link        more games  testing  referrer
std::shared_ptr<AppContext> AppContext::desktopContext()    { return make({PlatformType::DESKTOP,    Kind::Standard,   kAmazonLink,      true,  true,  false}); }
std::shared_ptr<AppContext> AppContext::nookContext()       { return make({PlatformType::NOOK,       Kind::Nook,       kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::amazonContext()     { return make({PlatformType::AMAZON,     Kind::Standard,   kAmazonLink,      true,  false, false}); }
std::shared_ptr<AppContext> AppContext::appWorldContext()   { return make({PlatformType::APPWORLD,   Kind::Standard,   kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::nabiContext()       { return make({PlatformType::NABI,       Kind::Nabi,       kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::arkContext()        { return make({PlatformType::ARK,        Kind::Standard,   kNoLink,          false, false, false}); }
std::shared_ptr<AppContext> AppContext::mobil8Context()     { return make({PlatformType::MOBILE8,    Kind::Standard,   kNoLink,          false, false, false}); }
std::shared_ptr<AppContext> AppContext::operaContext()      { return make({PlatformType::OPERA,      Kind::Standard,   kOperaLink,       true,  false, false}); }
// Shares the ARK platform with arkContext(), and differs from it in `useMoreGames` alone.
std::shared_ptr<AppContext> AppContext::mobirooContext()    { return make({PlatformType::ARK,        Kind::Standard,   kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::meepContext()       { return make({PlatformType::MEEP,       Kind::Standard,   kMeepLink,        true,  false, false}); }
std::shared_ptr<AppContext> AppContext::tstoreContext()     { return make({PlatformType::TSTORE,     Kind::Standard,   kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::synapsyContext()    { return make({PlatformType::SYNAPSY,    Kind::Standard,   kSynapsyLink,     true,  false, false}); }
// The one row with the referrer on; "appebee" uses it too.
std::shared_ptr<AppContext> AppContext::googlePlayContext() { return make({PlatformType::GOOGLEPLAY, Kind::Standard,   kGooglePlayLink,  true,  false, true }); }
std::shared_ptr<AppContext> AppContext::snappCloudContext() { return make({PlatformType::SNAPPCLOUD, Kind::SnappCloud, kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::iOSContext()        { return make({PlatformType::IOS,        Kind::IOS,        kNoLink,          true,  false, false}); }
std::shared_ptr<AppContext> AppContext::samsungContext()    { return make({PlatformType::SAMSUNG,    Kind::Standard,   kSamsungLink,     true,  false, false}); }
// clang-format on

std::shared_ptr<AppContext> AppContext::make(const Row& row) {
  auto context = std::make_shared<AppContext>();
  context->platform = static_cast<int>(row.platform);
  context->urlHandler = row.handler;
  context->defaultDirectLink = prefixOf(row.link);
  context->useMoreGames = row.useMoreGames;
  context->testing = row.testing;
  context->referrer_ = row.referrer;
  context->moreGamesBaseURL = server("moreGames");

  // The name goes into both advert addresses and also picks the platform's element in the links
  // file, so a changed name has to be changed there as well.
  const std::string name = context->getPlatformName();
  const std::string adverts = server("adverts");
  // With a server "S" and a name "n" this is "S/selector/ads/?d=n". Without a server, inGameAdURL
  // keeps its default.
  if (!adverts.empty()) context->inGameAdURL = adverts + std::string(kAdvertFeedPath) + name;
  context->localAdURL = "ads/adverts-" + name + ".xml";
  context->loadDirectLinks();
  return context;
}

void AppContext::loadDirectLinks() {
  if (!platform::hasRuntime()) return;
  // The callback captures a bare `this`, so it is registered under the context's own scope_ and
  // must not outlive the context. Callers of make() should not count on directLinks being filled
  // yet.
  platform::clock().after(scope_, platform::Seconds(0), [this] {
    std::string text;
    try {
      text = platform::readFile(std::string("data/") + std::string(kDirectLinksFile));
    } catch (const platform::Error&) {
      // A file that cannot be read is only logged, and the context goes on with no links.
      return textDebug("Error loading direct link XML.");
    }
    textDebug("links loaded");
    platform::Xml root;
    try {
      root = platform::Xml::parse(text, std::string(kDirectLinksFile));
    } catch (const platform::Error&) {
      return textDebug("Could not parse direct link xml data.");
    }
    // Links listed under other platforms are ignored.
    for (const platform::Xml& link : root.child(getPlatformName()).children("link")) {
      std::string url = link.textAttribute("uri");
      // With the id "com.x", "u?id=1" becomes "u?id=1&referrer=utm_source%3Dcom.x".
      if (referrer_) url += std::string(kReferrer) + settings().applicationId;
      directLinks.push_back({link.textAttribute("name"), std::move(url)});
    }
  });
}

}  // namespace shell
