/*
 * Tests the updater that fetches daily level files: it reads a list from the server, compares each
 * listed md5 tag with the stored one, and downloads what differs. serve() or a test's own answers
 * set up the server, storeOld() puts an earlier copy in storage, and run() makes an updater and
 * waits for its end. Checks then look at three places: the stored files with their tags, the
 * requests received and the count of completions, which must be one for each run.
 */
#include <atomic>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Codec.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "shell/services/QVGameDataAPI.h"
#include "shell/services/daily/DailyLevelUpdater.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"

namespace {

using platform::Value;
using shell::services::DailyLevelUpdater;
using support::LoopbackServer;
using support::Misbehaviour;
using namespace std::chrono_literals;

const std::string kNewScene = "<scene>new</scene>";
const std::string kNewTexts = "<texts>new</texts>";

std::string listOf(const std::vector<std::string>& files) {
  std::string xml = "<files>";
  for (const std::string& file : files) xml += file;
  return xml + "</files>";
}

// Tag and size are computed from the body, so the entry fits a download of exactly those bytes.
std::string entry(const std::string& name, const std::string& body, bool withSize = true) {
  return "<file name=\"" + name + "\" md5=\"" + platform::md5Hex(body) + "\"" +
         (withSize ? " size=\"" + std::to_string(body.size()) + "\"" : "") + "/>";
}

struct DailyContent : testing::Test {
  LoopbackServer server;
  // options() needs the server's address, so server stands before app, and storage is bound after
  // app has been set up.
  support::HeadlessStage app{options()};
  platform::Folder& storage = platform::storage();
  int completions = 0;
  std::unique_ptr<DailyLevelUpdater> updater;
  /// Lets a held download go.
  std::atomic<bool> released = false;

  // The destructor's body runs before the members are destroyed, so a responder still waiting on
  // the flag is let go before the server shuts down. Without this, a test that failed early could
  // hang.
  ~DailyContent() override { released = true; }

  platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    given.config = Value::Map{{"servers", Value::Map{{"gameData", server.url("")}}}};
    return given;
  }
  // Both files can be had whatever the list says, so a file with no request is one the updater
  // chose not to fetch.
  void serve(const std::string& list) {
    server.answer("GET", "/daily_level/skh/", list);
    server.answer("GET", "/daily_level/skh/scene.xml", [](const support::Received&) {
      return LoopbackServer::Reply{kNewScene, "text/xml"};
    });
    server.answer("GET", "/daily_level/skh/texts.xml", [](const support::Received&) {
      return LoopbackServer::Reply{kNewTexts, "text/xml"};
    });
  }
  void run() {
    updater = std::make_unique<DailyLevelUpdater>(platform::stage(), "skh", [this] { ++completions; });
    ASSERT_TRUE(app.waitUntil([&] { return updater->ended(); }));
    // ended() may be true before a wrong second completion comes in; the extra second gives it
    // time to be counted.
    app.wait(1s);
  }
  // A file's tag is stored beside it under the same name with ".md5" added. Both are written, so
  // the old copy looks like a finished earlier download.
  void storeOld(const std::string& name) {
    storage.write(name, "old");
    storage.write(name + ".md5", platform::md5Hex("old"));
  }
};

TEST_F(DailyContent, DownloadsTheFilesWhoseTagChangedAndStoresThemWithTheirTags) {
  storeOld("scene.xml");
  storage.write("texts.xml", kNewTexts);
  storage.write("texts.xml.md5", platform::md5Hex(kNewTexts));
  // Three cases in one list: a changed tag, an unchanged tag, and an element that is not a file.
  // Only the first leads to a download, and the third must not cause a second one.
  serve(listOf({entry("scene.xml", kNewScene), entry("texts.xml", kNewTexts), "<other name=\"scene.xml\"/>"}));
  run();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(storage.read("scene.xml"), kNewScene);
  EXPECT_EQ(storage.read("scene.xml.md5"), platform::md5Hex(kNewScene));
  EXPECT_TRUE(server.received("/daily_level/skh/texts.xml").empty()) << "its tag is the listed one";
  const auto download = server.received("/daily_level/skh/scene.xml");
  ASSERT_EQ(download.size(), 1u);
  EXPECT_FALSE(download[0].rawQuery.empty()) << "a number that keeps caches away";
  EXPECT_EQ(platform::stage().numChildren(), 0) << "the screen is gone";
}

TEST_F(DailyContent, KeepsTheOldCopyOfAFileThatDoesNotMatchItsTag) {
  storeOld("scene.xml");
  // The first tag is well formed but is not the digest of what the server sends, so the download
  // is thrown away and both the old file and its old tag stay.
  serve(listOf({"<file name=\"scene.xml\" md5=\"0123456789abcdef0123456789abcdef\"/>", entry("texts.xml", kNewTexts)}));
  run();
  EXPECT_EQ(storage.read("scene.xml"), "old");
  EXPECT_EQ(storage.read("scene.xml.md5"), platform::md5Hex("old"));
  EXPECT_EQ(storage.read("texts.xml"), kNewTexts) << "the others go on";
  EXPECT_EQ(completions, 1);
}

TEST_F(DailyContent, PassesOverNamesThatLeaveTheStorageFolderAndTagsThatNeverMatch) {
  // Of six entries just the last is fetched. Two names hold a path, one is "..", one is empty, and
  // texts.xml has an empty tag. The entry with no tag at all is downloaded, but then never stored.
  serve(listOf({entry("../scene.xml", kNewScene), entry("sub/scene.xml", kNewScene), "<file name=\"..\" md5=\"x\"/>",
                "<file name=\"\" md5=\"x\"/>", "<file name=\"texts.xml\" md5=\"\"/>", "<file name=\"scene.xml\"/>"}));
  // Were they asked for, these would answer with the right bytes.
  for (const char* elsewhere : {"/daily_level/scene.xml", "/daily_level/skh/sub/scene.xml"}) {
    server.answer("GET", elsewhere, [](const support::Received&) {
      return LoopbackServer::Reply{kNewScene, "text/xml"};
    });
  }
  run();
  EXPECT_EQ(server.received().size(), 2u) << "the list, and the file without a tag";
  EXPECT_EQ(server.received("/daily_level/skh/scene.xml").size(), 1u);
  EXPECT_FALSE(storage.exists("scene.xml")) << "no digest equals a missing tag";
  // Where "../scene.xml" would have landed had the name been used as it is.
  EXPECT_FALSE(std::filesystem::exists(storage.root().parent_path() / "scene.xml"));
  EXPECT_FALSE(std::filesystem::exists(storage.root() / "sub")) << "a name with a folder is passed over";
}

TEST_F(DailyContent, EndsOnceWhenTheServerFailsAndLeavesTheStoredFilesWhole) {
  // The text counts only where the server behaves: there the list is XML that breaks off, or an
  // empty body. In the other rows the misbehaviour decides what arrives.
  const std::pair<Misbehaviour, std::string> cases[] = {
      {Misbehaviour::ServerError, ""}, {Misbehaviour::Garbage, ""},    {Misbehaviour::CutOff, ""},
      {Misbehaviour::EndlessBody, ""}, {Misbehaviour::None, "<files"}, {Misbehaviour::None, ""},
  };
  std::string list;
  // The list is captured by reference, so each round's text is served without registering the
  // answer again.
  server.answer("GET", "/daily_level/skh/", [&](const support::Received&) { return LoopbackServer::Reply{list}; });
  storeOld("scene.xml");
  for (const auto& [how, text] : cases) {
    SCOPED_TRACE(text);
    list = text;
    server.misbehave(how);
    completions = 0;
    run();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(storage.read("scene.xml"), "old");
  }
  server.misbehave(Misbehaviour::None);
}

TEST_F(DailyContent, ShowsTheMeanProgressAndCanBeSkipped) {
  server.answer("GET", "/daily_level/skh/", listOf({entry("scene.xml", kNewScene), entry("texts.xml", kNewTexts)}));
  server.answer("GET", "/daily_level/skh/scene.xml", [](const support::Received&) {
    return LoopbackServer::Reply{kNewScene, "text/xml"};
  });
  // Holds the second download open while the test goes on, which keeps the progress at a known
  // point.
  server.answer("GET", "/daily_level/skh/texts.xml", [this](const support::Received&) {
    while (!released) std::this_thread::sleep_for(5ms);
    return LoopbackServer::Reply{kNewTexts, "text/xml"};
  });
  storeOld("texts.xml");
  updater = std::make_unique<DailyLevelUpdater>(platform::stage(), "skh", [this] { ++completions; });
  // scene.xml was not in storage before, so its appearance marks the end of the first download.
  ASSERT_TRUE(app.waitUntil([&] { return storage.exists("scene.xml"); }));
  app.step();
  // The mean of 1 and 0 is one half, and 144 is that half of the full bar.
  EXPECT_DOUBLE_EQ(updater->ui()->barWidth(), 144) << "one of two done, the other not begun";
  support::HeadlessStage::screenshot("shell-daily-update");
  app.tap(*updater->ui()->skipButton());
  // Released after the skip, so the answer comes in when the updater has already ended. It must
  // neither replace the old file and tag nor count as a second completion.
  released = true;
  app.wait(2s);
  EXPECT_TRUE(updater->ended());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(storage.read("scene.xml"), kNewScene);
  EXPECT_EQ(storage.read("texts.xml"), "old");
  EXPECT_EQ(storage.read("texts.xml.md5"), platform::md5Hex("old"));
}

}  // namespace
