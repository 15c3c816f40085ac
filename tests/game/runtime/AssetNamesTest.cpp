#include <gmock/gmock.h>

#include "game/model/Numbers.h"
#include "game/runtime/AssetNames.h"
#include "game/runtime/AssetPath.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(AssetNames, TakePathsApartAtTheLastDotThatNoFolderFollows) {
  struct Row {
    const char* path;
    const char* withoutExtension;
    const char* extension;
    const char* base;
  };
  const Row rows[] = {
      {"data/English.xml", "data/English", "xml", "English"},
      {"data/x.y/name", "data/x.y/name", "", "name"},
      {"data\\pics.old\\title.png", "data\\pics.old\\title", "png", "title"},
      {"archive.tar.gz", "archive.tar", "gz", "archive.tar"},
      {"folder/", "folder/", "", ""},
      {"noextension", "noextension", "", "noextension"},
      {".hidden", "", "hidden", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(StripExt(row.path), row.withoutExtension) << row.path;
    EXPECT_EQ(ExtractExt(row.path), row.extension) << row.path;
    EXPECT_EQ(StripAll(row.path), row.base) << row.path;
  }
  EXPECT_EQ(StripDir("a\\b/c\\d"), "c\\d") << "a slash goes before a backslash";
}

TEST(AssetNames, NameBuiltInAssetsByFolderBaseAndKind) {
  EXPECT_EQ(embeddedName("data/graphic/hd/title_BG.jpg"), "datagraphichdtitle_bgAsset");
  EXPECT_EQ(embeddedName("data/sounds/HO1.mp3"), "datasoundsho1Sound");
  EXPECT_EQ(embeddedName("data/sounds/HO1.CorrandelS"), "datasoundsho1Sound");
  EXPECT_EQ(embeddedName("data/graphic/sd/hint-star.pex"), "datagraphicsdhint_starxmlAsset");
  EXPECT_EQ(embeddedName("data/English.xml"), "dataenglishxmlAsset");
}

TEST(Scores, AreWrittenWithThousandsSeparators) {
  const std::pair<double, const char*> rows[] = {
      {0, "0"},     {999, "999"},           {1000, "1,000"},      {100000, "100,000"}, {1234567, "1,234,567"},
      {-45, "-45"}, {-1234.5, "-1,234.50"}, {2000.5, "2,000.50"}, {0.25, "0.25"},      {12.345, "12.345"},
  };
  for (const auto& [number, written] : rows) EXPECT_EQ(addCommas(number), written) << number;
}

struct AssetLists : testing::Test {
  assetPath paths;
};

TEST_F(AssetLists, GiveEachNameWithItsFolderUntilUsedUp) {
  paths.start("data/graphic/sd/", "data/sounds/");
  paths.imageAr = {"HO3.ean", "HO3_BG.jpg"};
  EXPECT_EQ(paths.getGraphics(), "data/graphic/sd/HO3.ean");
  EXPECT_EQ(paths.getGraphics(), "data/graphic/sd/HO3_BG.jpg");
  EXPECT_EQ(paths.getGraphics(), "");
  EXPECT_EQ(paths.getXml(), "");
  paths.reset();
  EXPECT_TRUE(paths.imageAr.empty());
  paths.imageAr = {"again.png"};
  EXPECT_EQ(paths.getGraphics(), "data/graphic/sd/again.png") << "the cursor went back";
}

TEST_F(AssetLists, GivePackedNamesButRegisterSoundsUnderTheirOwn) {
  paths.start("data/graphic/hd/", "data/sounds/", true);
  paths.soundAr = {"Paper_turn.mp3", "HO1.mp3"};
  paths.soundNameAr = {"paper", "hog1"};
  paths.imageAr = {"title.png"};
  paths.xmlAr = {"title.xml"};
  std::vector<std::string> sounds;
  for (std::string file = paths.getSounds(); !file.empty(); file = paths.getSounds()) {
    sounds.push_back(file + " as " + paths.getSoundsName());
  }
  EXPECT_THAT(sounds, ElementsAre("data/sounds/Paper_turn.CorrandelS as paper", "data/sounds/HO1.CorrandelS as hog1"));
  EXPECT_EQ(paths.getGraphics(), "data/graphic/hd/title.CorrandelI");
  EXPECT_EQ(paths.getXml(), "data/graphic/hd/title.CorrandelX");
}

}  // namespace
}  // namespace game
