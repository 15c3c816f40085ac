/*
 * Feeds missing, cut and malformed files to the loaders of sounds, XML, atlases, movies and fonts.
 * A loader must throw an Error whose message names the file, so that a log tells which one is at
 * fault; a font that does not exist gives null instead. The files are written into a temporary
 * folder, and the loaders run on a headless stage.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "platform/audio/Sound.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Pack.h"
#include "platform/core/Xml.h"
#include "platform/display/Fonts.h"
#include "platform/display/Movie.h"
#include "platform/display/TextureAtlas.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// The header of an mp3 frame of 417 bytes: MPEG 1, layer III, 128 kbit/s, 44.1 kHz.
const std::string kFrameHeader("\xFF\xFB\x90\x00", 4);

struct BadFiles : testing::Test {
  support::HeadlessStage app;
  support::TemporaryFolder folder;
  // A valid picture, used whole where something else is at fault, cut short as a bad picture, and
  // as bytes that are no XML.
  const std::string png = Bitmap::create(16, 16)->encodePng();

  // Creates the folders above the file, so a name may contain a slash, and returns the full path
  // for use in the table of cases. Binary mode keeps the bytes as given.
  std::filesystem::path write(const std::string& name, const std::string& contents) const {
    std::filesystem::path file = folder.path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
  }

  /// A folder pack with a movie of one picture.
  std::filesystem::path movie(const std::string& name, const std::string& xml, const std::string& picture) const {
    // Empty XML still creates movie.xml, while an empty picture leaves face.png out.
    write(name + "/movie.xml", xml);
    if (!picture.empty()) write(name + "/face.png", picture);
    return folder.path() / name;
  }

  // Opening the pack is part of the load, so an error from either step counts.
  static std::shared_ptr<Movie> loadMovie(const std::filesystem::path& pack) { return Movie::load(Pack::open(pack)); }
};

TEST_F(BadFiles, AreRefusedWithAnErrorThatNamesThem) {
  const std::string oneFace = "<movie width='9' height='9'><image name='face' src='face.png'/></movie>";
  const auto sound = [](const std::filesystem::path& file) { std::ignore = Sound::load(file); };
  const auto xml = [](const std::filesystem::path& file) { std::ignore = Xml::load(file); };
  // The picture is sound and 16 by 16, which leaves the XML as the only fault. In outside.xml the
  // region runs from 10 to 20 and so leaves the picture; in nameless.xml it fits but has no name.
  const auto atlas = [this](const std::filesystem::path& file) {
    std::ignore = TextureAtlas(Texture(Bitmap::decode(png, "atlas.png")), Xml::load(file), file);
  };
  // The files are written while this table is built. Strings with zero bytes need an explicit
  // length, or they would end at the first zero. The frame in cut.mp3 has 104 of its 417 bytes.
  const std::pair<std::filesystem::path, std::function<void(const std::filesystem::path&)>> cases[] = {
      {folder.path() / "missing.mp3", sound},
      {write("empty.mp3", ""), sound},
      {write("words.mp3", "not a sound at all"), sound},
      {write("tag-only.mp3", std::string("ID3\x03\0\0\0\0\0\x7F", 10)), sound},
      {write("cut.mp3", kFrameHeader + std::string(100, '\0')), sound},
      {folder.path() / "missing.xml", xml},
      {write("cut.xml", "<texts><W_title>Hollo"), xml},
      {write("deep.xml", std::string(100000, '<')), xml},
      {write("binary.xml", png), xml},
      {write("outside.xml", "<TextureAtlas><SubTexture name='a' x='10' y='10' width='10' height='10'/></TextureAtlas>"),
       atlas},
      {write("nameless.xml", "<TextureAtlas><SubTexture x='0' y='0' width='4' height='4'/></TextureAtlas>"), atlas},
      {folder.path() / "missing-movie", loadMovie},
      {movie("no-movie", "", ""), loadMovie},
      {movie("cut-movie", "<movie width='9'><image", png), loadMovie},
      {movie("no-picture", oneFace, ""), loadMovie},
      {movie("cut-picture", oneFace, png.substr(0, 30)), loadMovie},
      {write("cut.zip", "PK\x03\x04 and then nothing"), loadMovie},
  };
  for (const auto& [file, load] : cases) {
    // ThrowsMessage calls its subject without arguments, so the file is bound here.
    const auto loading = [&file = file, &load = load] { load(file); };
    // For a movie this is the name of its folder: an error that named only face.png would not tell
    // which movie is broken.
    EXPECT_THAT(loading, testing::ThrowsMessage<Error>(HasSubstr(file.filename().string())));
  }
}

TEST_F(BadFiles, ADamagedFontIsRefusedAndAMissingOneGivesNone) {
  const std::string font = readFile("data/fonts/Judson-Regular.ttf");
  // Nothing at all, plain text, and a real font cut after 12 bytes and after a third of its
  // length.
  const std::string badFonts[] = {"", "not a font", font.substr(0, 12), font.substr(0, font.size() / 3)};
  for (int i = 0; const std::string& bytes : badFonts) {
    // The names run from bad-0.ttf to bad-3.ttf, so a message about one font cannot pass for
    // another.
    const std::string name = "bad-" + std::to_string(i++) + ".ttf";
    EXPECT_THAT([&] { fonts().addFile(name, bytes); }, testing::ThrowsMessage<Error>(HasSubstr(name)));
  }
  // No exception here: whoever opens a font has to check for null.
  EXPECT_EQ(fonts().open("data/fonts/Missing.ttf"), nullptr);
}

}  // namespace
}  // namespace platform
