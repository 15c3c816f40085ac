#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/native/Extension.h"
#include "platform/native/Links.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/ServiceHooks.h"
#include "shell/ShellContext.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"
#include "shell/services/WrapperTools.h"
#include "tests/support/HeadlessStage.h"

namespace {

using platform::Value;
using shell::UrlHandlerKind;
using shell::overlays::SimpleURL;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNookShop = "com.quorvel.nookshop";
constexpr const char* kAndroid = "com.quorvel.android";

struct LinkRouting : testing::Test {
  support::HeadlessStage app{options()};
  shell::ShellContext shell;
  std::vector<std::pair<int, std::string>> stats;
  std::vector<std::string> opened;
  platform::Scope scope;

  LinkRouting() {
    // The hooks are shared by the whole process. They are reset here and in the destructor, since
    // logStat holds this fixture's address and must not be called after it is gone.
    shell::hooks() = {};
    shell::hooks().logStat = [this](int stat, const std::string& data) { stats.emplace_back(stat, data); };
    platform::linkOpened().connect(scope, [this](const std::string& url) { opened.push_back(url); });
  }
  ~LinkRouting() override { shell::hooks() = {}; }

  static platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    // Each id needs an entry, even an empty one; a test without this configuration plays a device
    // that lacks the stores.
    given.config = Value::Map{{"extensions", Value::Map{{kNookShop, Value::Map{}},
                                                        {kAndroid, Value::Map{}},
                                                        {shell::services::WrapperTools::kExtensionId, Value::Map{}}}}};
    return given;
  }
  static platform::ScriptedExtension& extension(const std::string& id) {
    // The cast to a reference throws if the context is of another kind, so a wrong setup can't
    // pass unnoticed.
    return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(id));
  }
  void follow(UrlHandlerKind kind, const std::string& link) {
    shell::overlays::urlHandlerFor(kind)->handleURL(SimpleURL::parseString(link));
  }
};

TEST(SimpleURLTest, SplitsAtTheFirstSeparatorAndPutsTheLinkBackTogether) {
  // The second "://" belongs to the query and must stay in the rest, or the link could not be put
  // together again.
  const auto link = SimpleURL::parseString("https://shop.example/go?next=https://elsewhere/");
  EXPECT_EQ(link.protocol, "https");
  EXPECT_EQ(link.rest, "shop.example/go?next=https://elsewhere/");
  EXPECT_EQ(link.toString(), "https://shop.example/go?next=https://elsewhere/");

  const auto bare = SimpleURL::parseString("shop.example/page");
  // Without a separator the protocol is unset, and toString then adds no "://" of its own.
  EXPECT_FALSE(bare.protocol);
  EXPECT_EQ(bare.rest, "shop.example/page");
  EXPECT_EQ(bare.toString(), "shop.example/page");
}

TEST_F(LinkRouting, EachStoreCountsAndOpensItsLinksItsOwnWay) {
  struct Case {
    UrlHandlerKind store;
    std::string link;
    bool counted;
    /// Handed to the system.
    std::vector<std::string> opened;
  };
  // The same nookdetails link goes to the system under Standard but to the extension under Nook.
  // SnappCloud and IOS send no statistic, and IOS drops a scheme it does not know. The mailto link
  // has no "://", so it reaches its handler without a protocol and whole in the rest.
  const std::vector<Case> cases = {
      {UrlHandlerKind::Standard, "https://play.example/app?id=1", true, {"https://play.example/app?id=1"}},
      {UrlHandlerKind::Standard, "nookdetails://2940000000001", true, {"nookdetails://2940000000001"}},
      {UrlHandlerKind::Nook, "nookdetails://2940000000001", true, {}},
      {UrlHandlerKind::Nook, "https://nook.example/", true, {"https://nook.example/"}},
      {UrlHandlerKind::Nabi, "nabidetails://hollowmere", true, {}},
      {UrlHandlerKind::SnappCloud, "appplace://hollowmere", false, {}},
      {UrlHandlerKind::SnappCloud, "https://snapp.example/", false, {"https://snapp.example/"}},
      {UrlHandlerKind::IOS, "something://anything", false, {}},
      {UrlHandlerKind::IOS, "mailto:hello@quorvel.example", false, {"mailto:hello@quorvel.example"}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.link);
    stats.clear();
    opened.clear();
    follow(one.store, one.link);
    if (one.counted) {
      EXPECT_THAT(stats, ElementsAre(std::pair(6, SimpleURL::parseString(one.link).rest)));
    } else {
      EXPECT_THAT(stats, IsEmpty());
    }
    EXPECT_EQ(opened, one.opened);
  }
}

TEST_F(LinkRouting, StorePagesGoToTheStoresOwnExtensions) {
  follow(UrlHandlerKind::Nook, "nookdetails://2940000000001");
  follow(UrlHandlerKind::Nabi, "nabidetails://com.quorvel.hollowmere2");
  follow(UrlHandlerKind::SnappCloud, "appplace://hollowmere2?from=menu");

  // Nook and Nabi pass on the rest alone, whereas SnappCloud passes the whole link with its scheme
  // and query.
  EXPECT_THAT(extension(kNookShop).callsOf("showDetails"), ElementsAre(Value::List{"2940000000001"}));
  EXPECT_THAT(extension(shell::services::WrapperTools::kExtensionId).callsOf("launchNabiStore"),
              ElementsAre(Value::List{"com.quorvel.hollowmere2"}));
  EXPECT_THAT(extension(kAndroid).callsOf("launchViewIntent"),
              ElementsAre(Value::List{"appplace://hollowmere2?from=menu"}));
  EXPECT_THAT(opened, IsEmpty());
}

TEST_F(LinkRouting, NeverHandsTheSystemALocalFileAScriptOrALinkWithoutScheme) {
  // The list covers a scheme in capitals, text before "://" that is no valid scheme, links with no
  // scheme, and an https link with a line break in it. The loop copies each entry into a string
  // because handling takes one.
  for (const std::string link :
       {"file:///etc/passwd", "FILE://home/player/.ssh/id_rsa", "javascript://alert(1)", "data://text/html,hi",
        "smb://server/share", "/etc/passwd", "shop.example/page", "--help://x", "https://shop.example/\nrm"}) {
    SCOPED_TRACE(link);
    follow(UrlHandlerKind::Standard, link);
  }
  EXPECT_THAT(opened, IsEmpty());
  // Counting comes apart from opening: nine links give nine statistics although none is opened.
  EXPECT_EQ(stats.size(), 9U) << "Each link is counted, opened or not";
}

TEST(LinkRoutingWithoutExtensions, AStoreLinkOnADeviceWithoutItsStoreDoesNothing) {
  // No configuration is given, so none of the store extensions is there.
  support::HeadlessStage app;
  shell::ShellContext shell;
  std::vector<std::string> opened;
  platform::Scope scope;
  platform::linkOpened().connect(scope, [&](const std::string& url) { opened.push_back(url); });
  for (const auto kind : {UrlHandlerKind::Nook, UrlHandlerKind::Nabi, UrlHandlerKind::SnappCloud}) {
    // Three stores with three links each make nine; the three that match their own store go
    // nowhere, which leaves six.
    for (const char* link : {"nookdetails://1", "nabidetails://1", "appplace://1"}) {
      shell::overlays::urlHandlerFor(kind)->handleURL(SimpleURL::parseString(link));
    }
  }
  // Each store's own form stays with it; the two other forms are store links of other stores and go to the system.
  EXPECT_EQ(opened.size(), 6U);
}

}  // namespace
