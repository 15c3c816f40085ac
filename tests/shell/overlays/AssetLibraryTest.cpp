/*
 * Writes small asset packs into a temporary app folder, loads them through the library's queue and
 * checks the callbacks, the name lookup and the asset list. Loading goes on while the stage is
 * stepped, so a test queues its packs first and then waits until nothing is in flight before it
 * looks at results. A lookup by name gives the entry registered last, while the list keeps every
 * registration in order. The fixture's events record the order in which the callbacks ran.
 */
#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "shell/ShellContext.h"
#include "shell/overlays/AssetLibrary.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using shell::overlays::AssetLibrary;
using testing::ElementsAre;

// Gives the PNG bytes of a new picture; its size is the mark by which the tests tell which file
// was loaded.
std::string pictureOf(int width, int height) {
  auto bitmap = platform::Bitmap::create(width, height);
  return bitmap->encodePng();
}

// The folder is declared before the app because options() reads its path while the app is being
// built. Members are built in the order of declaration, so moving it below would hand over a path
// that does not exist yet.
struct AssetPacks : testing::Test {
  support::TemporaryFolder folder;
  support::HeadlessStage app{options()};
  shell::ShellContext shell;
  std::vector<std::string> events;

  platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    // Pack names such as "data/first.pack" are looked up from this folder.
    given.appFolder = folder.path();
    return given;
  }
  /// A folder pack whose index lists the files in order; one with no bytes is listed but left out.
  static void writePack(const fs::path& pack, const std::vector<std::pair<std::string, std::string>>& files,
                        const std::string& root = "assets") {
    fs::create_directories(pack);
    // The index begins with a byte-order mark, so every pack written here also shows that the mark
    // does not upset the reading of the list.
    std::string index = "\xEF\xBB\xBF<" + root + ">";
    for (const auto& [name, bytes] : files) {
      index += "<asset name=\"" + name + "\"/>";
      if (!bytes.empty()) std::ofstream(pack / name, std::ios::binary) << bytes;
    }
    std::ofstream(pack / "assets.xml") << index << "</" << root << ">";
  }
  void load(const std::string& pack) {
    // Both callbacks hold the pack's name by value, since they run after this call has returned.
    AssetLibrary::loadAssetSWF(
        pack, [this, pack] { events.push_back("loaded " + pack); },
        [this, pack] { events.push_back("failed " + pack); });
  }
  static int widthOf(const std::string& name) {
    // Zero stands for a name that is unknown or is not a picture, so a width check fails plainly
    // instead of following a null pointer.
    const auto bitmap = AssetLibrary::getBitmapData(name);
    return bitmap ? bitmap->width() : 0;
  }
};

TEST_F(AssetPacks, LoadOneAfterAnotherInRequestOrderAndAFailureStopsNone) {
  writePack(folder.path() / "data/first.pack", {{"first.xml", "<promotion/>"}});
  writePack(folder.path() / "data/third.pack", {{"third.xml", "<promotion/>"}});
  AssetLibrary::loadAssetSWF("data/first.pack", [this] {
    events.push_back("loaded first");
    // Were loading() false here, the wait below could end before the pack queued by this callback
    // was tried.
    EXPECT_TRUE(AssetLibrary::loading()) << "A pack stays in flight while its callback runs";
    // Asked for from inside a callback, it joins the end of the queue.
    load("data/fourth.pack");
  });
  load("data/missing.pack");
  AssetLibrary::loadAssetSWF("data/third.pack", [this] { events.push_back("loaded third"); });
  // This one fails without a failure callback to call, and the queue must still go on to the
  // fourth pack.
  AssetLibrary::loadAssetSWF("data/also-missing.pack", [] {});

  ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
  // The fourth pack was never written, so it fails, and it does so last because it was queued
  // while the first was finishing.
  EXPECT_THAT(events,
              ElementsAre("loaded first", "failed data/missing.pack", "loaded third", "failed data/fourth.pack"));
  EXPECT_THAT(AssetLibrary::getAssetList(), ElementsAre("first.xml", "third.xml"));
}

TEST_F(AssetPacks, ACallbackThatFailsHoldsUpNoPackBehindIt) {
  writePack(folder.path() / "data/first.pack", {{"first.xml", "<promotion/>"}});
  writePack(folder.path() / "data/second.pack", {{"second.xml", "<promotion/>"}});
  // One callback throws after a success and the next after a failure; neither exception may keep
  // the second pack from loading.
  AssetLibrary::loadAssetSWF("data/first.pack", [] { throw std::runtime_error("a broken overlay"); });
  AssetLibrary::loadAssetSWF(
      "data/missing.pack", [] {}, [] { throw std::runtime_error("a broken overlay"); });
  load("data/second.pack");

  ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
  EXPECT_THAT(events, ElementsAre("loaded data/second.pack"));
}

TEST_F(AssetPacks, ALaterPackReplacesASharedNameAndTheListKeepsBoth) {
  // The two packs share smallHappy.png at widths 10 and 20, so the width tells whose picture a
  // lookup gives.
  writePack(folder.path() / "data/notifyHiddenObject.pack",
            {{"notifyHiddenObject.xml", "\xEF\xBB\xBF<promotion/>"}, {"smallHappy.png", pictureOf(10, 4)}});
  writePack(folder.path() / "data/quickLaunch.pack",
            {{"quickLaunch.xml", "<promotion/>"}, {"smallHappy.png", pictureOf(20, 4)}});
  load("data/notifyHiddenObject.pack");
  load("data/quickLaunch.pack");
  ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));

  EXPECT_EQ(widthOf("smallHappy.png"), 20);
  EXPECT_THAT(AssetLibrary::getAssetList(),
              ElementsAre("notifyHiddenObject.xml", "smallHappy.png", "quickLaunch.xml", "smallHappy.png"));
  // An instance is a variant: an XML asset comes as a string, a PNG as a shared Image.
  EXPECT_EQ(std::get<std::string>(*AssetLibrary::getInstance("notifyHiddenObject.xml")), "<promotion/>")
      << "The byte-order mark is not part of the text";

  const auto first = AssetLibrary::getInstance("smallHappy.png");
  const auto second = AssetLibrary::getInstance("smallHappy.png");
  ASSERT_TRUE(first && second);
  // These are references into the two optionals, which therefore have to stay alive as named
  // variables.
  const auto& a = std::get<std::shared_ptr<platform::Image>>(*first);
  const auto& b = std::get<std::shared_ptr<platform::Image>>(*second);
  EXPECT_NE(a, b) << "Each call makes a new picture";
  EXPECT_EQ(a->width(), 20);
  EXPECT_FALSE(AssetLibrary::getInstance("neverRegistered.png"));
  // The name is registered, but as text, so asking for its bitmap gives nothing.
  EXPECT_FALSE(AssetLibrary::getBitmapData("quickLaunch.xml"));
}

TEST_F(AssetPacks, ANameListedWithoutItsFileIsRegisteredButGivesNothing) {
  // Empty bytes make writePack list gone.png without writing a file for it.
  writePack(folder.path() / "data/short.pack", {{"here.png", pictureOf(3, 3)}, {"gone.png", ""}});
  load("data/short.pack");
  ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
  EXPECT_THAT(events, ElementsAre("loaded data/short.pack"));
  // The list follows the index and not the files found, so the name without a file is in it too.
  EXPECT_THAT(AssetLibrary::getAssetList(), ElementsAre("here.png", "gone.png"));
  EXPECT_TRUE(AssetLibrary::getInstance("here.png"));
  EXPECT_FALSE(AssetLibrary::getInstance("gone.png"));
}

TEST_F(AssetPacks, APackWithoutAnAssetListReportsSuccessAndRegistersNothing) {
  // The index has the root "movie" in place of "assets", so its asset entries are not taken, yet
  // the load counts as done.
  writePack(folder.path() / "data/odd.pack", {{"odd.xml", "<promotion/>"}}, "movie");
  load("data/odd.pack");
  ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
  EXPECT_THAT(events, ElementsAre("loaded data/odd.pack"));
  EXPECT_TRUE(AssetLibrary::getAssetList().empty());
}

TEST_F(AssetPacks, ADownloadedCopyIsLoadedInsteadOfTheShippedPack) {
  // As the daily content stores them, directly in the storage folder: a pack in a folder of its own by its file's name.
  const std::pair<std::string, std::string> packs[] = {{"data/overlay.pack", "data_overlay.pack"},
                                                       {"data/overlays/notifyDynamic.pack", "notifyDynamic.pack"}};
  // Shipped pictures are 5 wide and the stored ones 7 and then 8. The second round therefore can't
  // pass on the shipped picture or on the one left registered by the first round.
  int width = 6;
  for (const auto& [shipped, stored] : packs) {
    SCOPED_TRACE(shipped);
    writePack(folder.path() / shipped, {{"panel.png", pictureOf(5, 5)}});
    writePack(platform::storage().root() / stored, {{"panel.png", pictureOf(++width, 5)}});
    load(shipped);
    ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
    EXPECT_EQ(widthOf("panel.png"), width);
  }
}

TEST_F(AssetPacks, AFontMarkerRegistersItsCompanionWithTheTextSystem) {
  // The font of the build, outside this app's folder, so read as a test file.
  std::ifstream font(platform::executableFolder() / "data/fonts/Judson-Regular.ttf", std::ios::binary);
  // The stream iterators read the whole file unformatted, so bytes that look like blanks are kept.
  const std::string judson{std::istreambuf_iterator<char>(font), {}};
  // The marker's own bytes are no font. The library goes from Lettering.fontdef to the file with
  // the same stem, Lettering.ttf, and registers that one.
  writePack(folder.path() / "data/fonts.pack", {{"Lettering.fontdef", "marker"}, {"Lettering.ttf", judson}});
  load("data/fonts.pack");
  ASSERT_TRUE(app.waitUntil([] { return !AssetLibrary::loading(); }));
  EXPECT_THAT(AssetLibrary::getAssetList(), ElementsAre("Lettering.fontdef", "Lettering.ttf"));
  // The text system knows the font by its file name, ending included.
  EXPECT_NE(platform::fonts().open("Lettering.ttf"), nullptr);
}

}  // namespace
