/*
 * Checks the reader of packed pictures and the asset source that feeds a screen's loads from plain
 * files, packed files or a built-in table. Small helpers build a raw picture, deflate it and
 * encipher it, which is the reverse of what the reader undoes. The later tests hand the source's
 * hooks to an asset store and load through its queue, so names, decoding and scaling are tested
 * together.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "game/runtime/AssetSource.h"
#include "game/runtime/PackedPicture.h"
#include "platform/core/Codec.h"
#include "platform/core/Error.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr std::string_view kKey = "lumpy_wren";

/// The inflated form: the width, then each pixel as alpha, red, green and blue.
platform::Bytes rawPicture(std::uint32_t width, std::size_t pixels) {
  // No height is stored; it follows from the number of pixels divided by the width.
  platform::Bytes raw;
  // Writes the width with its highest byte first, so 3 becomes 0, 0, 0, 3. The cast keeps the low
  // eight bits of each shifted value.
  for (const int shift : {24, 16, 8, 0}) raw.push_back(static_cast<char>(width >> shift));
  for (std::size_t pixel = 0; pixel < pixels; ++pixel) raw += platform::Bytes("\xFF\x10\x20\x30", 4);
  return raw;
}

// Deflates before enciphering, so a reader must decipher first. RC4 is its own inverse, so the
// same call with the same key does that.
platform::Bytes packed(const platform::Bytes& raw) { return platform::rc4(platform::deflate(raw), kKey); }

std::string refusal(const platform::Bytes& bytes) {
  try {
    static_cast<void>(readByteArrayToBitmap(bytes, kKey, "HO1.eag"));
  } catch (const platform::Error& error) {
    return error.what();
  }
  // A picture that should have been refused yields this text, which then fails the comparison with
  // a readable message.
  return "accepted";
}

TEST(PackedPictures, AreDecipheredInflatedAndReadRowByRow) {
  platform::Bytes raw = rawPicture(3, 6);
  // Bytes 0 to 3 hold the width, so byte 4 is the alpha of the first pixel.
  raw[4] = '\x80';  // the first pixel half transparent
  const platform::Bytes bytes = packed(raw);
  const auto picture = readByteArrayToBitmap(bytes, kKey, "HO1.eag");
  ASSERT_EQ(picture->width(), 3);
  // Six pixels at a width of 3 make two rows, so the pixel at (2, 1) is the last one.
  ASSERT_EQ(picture->height(), 2);
  EXPECT_EQ(picture->at(2, 1), platform::premultiplied(0x102030, 0xFF));
  EXPECT_EQ(picture->at(0, 0), platform::premultiplied(0x102030, 0x80));
  EXPECT_EQ(bytes, packed(raw)) << "the input is left as it was";
}

TEST(PackedPictures, IgnoreBytesBeyondTheLastWholeRow) {
  // Eight pixels at a width of 4 fill two rows, and the three extra bytes are too few even for one
  // more pixel.
  const auto picture = readByteArrayToBitmap(packed(rawPicture(4, 8) + "abc"), kKey, "HO1.eag");
  EXPECT_EQ(picture->width() * picture->height(), 8);
}

TEST(PackedPictures, AreRefusedByNameWhenTheyCannotBeRead) {
  const platform::Bytes good = packed(rawPicture(2, 4));
  EXPECT_THAT(refusal(packed(rawPicture(0, 4))), HasSubstr("0 pixels wide"));
  // Half of the data still deciphers but ends before the inflated form is complete.
  EXPECT_THAT(refusal(good.substr(0, good.size() / 2)), HasSubstr("HO1.eag"));
  EXPECT_THAT(refusal(platform::rc4(good, "wrong_key!")), HasSubstr("HO1.eag"));
  EXPECT_THAT(refusal(packed(rawPicture(0x7FFFFFFF, 4))), HasSubstr("more than"));
  // A width of 1 turns each pixel into a row, so this picture is one row taller than the limit.
  EXPECT_THAT(refusal(packed(rawPicture(1, platform::Bitmap::kLongestSide + 1))), HasSubstr("more than"));
  // Four pixels cannot fill a row of five, which would leave a height of 0.
  EXPECT_THAT(refusal(packed(rawPicture(5, 4))), HasSubstr("no whole row"));
  // Two bytes are fewer than the four that the width takes.
  EXPECT_THAT(refusal(packed("ab")), HasSubstr("no width"));
}

/// Pictures, atlases and texts, as a screen loads them, from files or from the game itself.
struct Sources : testing::Test {
  support::HeadlessStage app;
  /// Inside the app's data folder, as every file the app reads must be.
  const std::filesystem::path folder = app.storageFolder();
  platform::Scope scope;
  const std::string png = platform::Bitmap::create(8, 4)->encodePng();
  const std::string atlas = "<TextureAtlas><SubTexture name='key' x='0' y='0' width='4' height='4'/></TextureAtlas>";

  std::string write(const std::string& name, const std::string& contents) {
    std::filesystem::create_directories((folder / name).parent_path());
    // The stream is a temporary, so the file is flushed and closed before its path is returned.
    std::ofstream(folder / name, std::ios::binary) << contents;
    return folder / name;
  }

  std::string load(platform::AssetStore& store, const std::vector<std::string>& paths) {
    std::string outcome;
    for (const std::string& path : paths) store.enqueue(path);
    // The outcome reads exactly "loaded" when the queue reaches its end once and no error arrives;
    // an error adds its own message. The callbacks refer to the local text, so the frames that run
    // them must be stepped before this function returns.
    store.loadQueue(
        scope, [&](double ratio) { outcome += ratio == 1 ? "loaded" : ""; },
        [&](const platform::Error& error) { outcome += error.what(); });
    app.step(3);
    return outcome;
  }
};

TEST_F(Sources, ReadPackedNamesInTheGraphicsFolderOnly) {
  const AssetSource source({.packedNames = true}, std::string(kKey));
  EXPECT_EQ(source.fileFor("data/graphic/hd/title.png"), "data/graphic/hd/title.CorrandelI");
  EXPECT_EQ(source.fileFor("data/graphic/hd/title.xml"), "data/graphic/hd/title.CorrandelX");
  // Sounds get a packed name as well as graphics, while the text file directly under data keeps
  // its own.
  EXPECT_EQ(source.fileFor("data/sounds/HO1.mp3"), "data/sounds/HO1.CorrandelS");
  EXPECT_EQ(source.fileFor("data/English.xml"), "data/English.xml");
}

TEST_F(Sources, DecodePlainAndPackedPicturesAlike) {
  const AssetSource source({}, std::string(kKey));
  // A scale of 0.8 divides pixel sizes: the 4-pixel region measures 5 and the 8-pixel picture 10.
  // The bitmap itself stays unscaled, with 32 / 8 = 4 rows.
  platform::AssetStore store(0.8, source.hooks());
  const std::string eag = write("HO1_BG.eag", packed(rawPicture(8, 32)));
  ASSERT_EQ(load(store, {write("window.png", png), write("window.xml", atlas), eag}), "loaded");
  EXPECT_EQ(store.getTextureAtlas("window").getTexture("key").width(), 5);
  EXPECT_EQ(store.getTexture("HO1_BG").width(), 10);
  EXPECT_EQ(store.getBitmapData("HO1_BG")->height(), 4);
}

TEST_F(Sources, TakeBuiltInAssetsInEmbedMode) {
  const std::string packedPicture = packed(rawPicture(8, 16));
  // The keys follow the embedded naming, so HO2-BG.eag is found as ho2_bg, while the store still
  // knows the texture as HO2-BG.
  const EmbeddedAsset table[] = {
      {"datagraphichdtitleAsset", png},
      {"datagraphichdtitlexmlAsset", atlas},
      {"datagraphichdho2_bgAsset", packedPicture},
  };
  const AssetSource source({.embed = true}, std::string(kKey), table);
  platform::AssetStore store(1, source.hooks());
  ASSERT_EQ(load(store, {"data/graphic/hd/title.png", "data/graphic/hd/title.xml", "data/graphic/hd/HO2-BG.eag"}),
            "loaded");
  EXPECT_TRUE(store.getTextureAtlas("title").has("key"));
  EXPECT_EQ(store.getTexture("HO2-BG").height(), 2);

  // The error gives the derived name that was looked up in the table, not the path.
  EXPECT_THAT(load(store, {"data/graphic/hd/missing.png"}), HasSubstr("datagraphichdmissingAsset"));
}

}  // namespace
}  // namespace game
