/*
 * Loads pictures, atlases, XML and movies from files written on the spot, and checks what is kept,
 * at which size, and how bad files are refused. Loads run over the frames of a HeadlessStage, so a
 * queue is filled first, then started, and its outcome read after the app has been stepped.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/core/Pack.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Fonts.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

using testing::HasSubstr;

struct Assets : testing::Test {
  support::HeadlessStage app;
  /// Inside the app's data folder, as every file the app reads must be.
  const std::filesystem::path folder = app.storageFolder();
  AssetStore store{0.8};
  Scope scope;
  const std::string png = Bitmap::create(80, 40)->encodePng();

  std::string write(const std::string& name, const std::string& contents) {
    std::ofstream(folder / name, std::ios::binary) << contents;
    return folder / name;
  }

  static std::string atlasOfWidth(int width) {
    return "<TextureAtlas><SubTexture name='key' x='8' y='0' height='8' width='" + std::to_string(width) +
           "'/></TextureAtlas>";
  }

  /// "loaded", the error, or nothing when the load never reports.
  std::string load(const std::function<void()>& meanwhile = [] {}) {
    // Both callbacks add to one string, so a load that reported twice, or both ways, would be
    // seen.
    std::string outcome;
    store.loadQueue(
        scope, [&](double ratio) { outcome += ratio == 1 ? "loaded" : ""; },
        [&](const Error& error) { outcome += error.what(); });
    meanwhile();
    app.step(3);
    return outcome;
  }
};

TEST_F(Assets, AreKeptByBaseNameAtTheStoresScale) {
  store.enqueue(write("items.png", png));
  store.enqueue(write("items.xml", atlasOfWidth(16)));
  store.enqueue(write("sky.png", png));
  store.enqueue(write("words.xml", "<data>hello</data>"));
  ASSERT_EQ(load(), "loaded");
  // At a scale of 0.8 a texture measures its pixels divided by 0.8: the key's 16 give 20 and the
  // sky's 80 give 100. Bitmap data keeps its 80.
  EXPECT_EQ(store.getTextureAtlas("items").getTexture("key").width(), 20);
  EXPECT_EQ(store.getBitmapData("items")->width(), 80);
  EXPECT_EQ(store.getTexture("sky").width(), 100);
  EXPECT_EQ(store.getXml("words").text(), "hello");

  store.enqueue(write("late.png", png));
  // Purged after the load has started but before the next frame, so the load is dropped without a
  // word to either callback.
  EXPECT_EQ(load([this] { store.purge(); }), "");
  EXPECT_FALSE(store.has("sky") || store.has("late"));
}

TEST_F(Assets, ABadFileIsNamedAndNothingOfItsLoadIsKept) {
  std::string giant = png;
  // Byte 17 belongs to the width in a PNG header, which turns from 80 into 0x7F0050, more than
  // eight million.
  giant[17] = 0x7F;
  const std::string badFiles[] = {
      folder / "missing.png",
      write("empty.png", ""),
      write("cut.png", png.substr(0, png.size() / 2)),
      write("giant.png", giant),
      write("cut.jpg", std::string("\xFF\xD8\xFF\xC0\0\x11\x08\0\x10\0\x10\x03", 12)),
      write("cut.xml", "<data><a>"),
      write("good.xml", atlasOfWidth(73)),
  };
  // The last file is bad only beside its picture: a region at x 8 and 73 wide ends at 81, one past
  // the 80 of good.png.
  for (const std::string& file : badFiles) {
    store.enqueue(write("good.png", png));
    store.enqueue(file);
    EXPECT_THAT(load(), HasSubstr(file));
    EXPECT_FALSE(store.has("good"));
  }
  EXPECT_THAT([] { fonts().addFile("odd.ttf", "no font"); }, testing::ThrowsMessage<Error>(HasSubstr("odd.ttf")));
}

TEST_F(Assets, AMoviePlaysItsFramesAndFollowsItsButtons) {
  write("face.png", png);
  write("movie.xml", R"(<movie width="300" height="200" frames="5" play="true">
      <group name="back" frames="4-5" goto="2"><image name="face" src="face.png"/></group>
      <quad name="slider" width="5" height="5" y="99"><key frame="1" x="0"/><key frame="5" x="100"/></quad>
    </movie>)");
  const auto movie = Movie::load(Pack::open(folder));
  stage().addChild(movie);
  EXPECT_FALSE(movie->find("face")->showing());
  app.step(9);
  EXPECT_EQ(movie->currentFrame(), 5);
  app.tap(*movie->find("face"));
  EXPECT_EQ(movie->currentFrame(), 2);
  // The slider goes from 0 to 100 over the four steps between frames 1 and 5, so frame 2 is a
  // quarter of the way.
  EXPECT_EQ(movie->find("slider")->x, 25);

  write("movie.xml", "<movie width='1' height='1'><image src='../secret.png'/></movie>");
  EXPECT_THROW(std::ignore = Movie::load(Pack::open(folder)), Error);
}

}  // namespace
}  // namespace platform
