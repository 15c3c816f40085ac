/*
 * Checks the pure text helpers that split asset paths, derive the names of built-in assets from
 * them, and write scores. Each test walks a table of inputs and expected texts and prints the
 * input of a row that fails.
 */
#include <gmock/gmock.h>

#include "game/model/Numbers.h"
#include "game/runtime/AssetNames.h"

namespace game {
namespace {

TEST(AssetNames, TakePathsApartAtTheLastDotThatNoFolderFollows) {
  struct Row {
    const char* path;
    const char* withoutExtension;
    const char* extension;
    const char* base;
  };
  // In data/x.y/name a folder separator follows the dot, so there is no extension. In .hidden the
  // dot comes first, so the base is empty and the rest is the extension.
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
  // The cut falls after the last slash although a backslash comes later, so c\d stays whole.
  EXPECT_EQ(StripDir("a\\b/c\\d"), "c\\d") << "a slash goes before a backslash";
}

TEST(AssetNames, NameBuiltInAssetsByFolderBaseAndKind) {
  EXPECT_EQ(embeddedName("data/graphic/hd/title_BG.jpg"), "datagraphichdtitle_bgAsset");
  EXPECT_EQ(embeddedName("data/sounds/HO1.mp3"), "datasoundsho1Sound");
  EXPECT_EQ(embeddedName("data/sounds/HO1.CorrandelS"), "datasoundsho1Sound");
  // Separators vanish, the hyphen becomes an underscore and letters turn to lower case. A pex
  // file, like an xml one, adds xml before the ending Asset.
  EXPECT_EQ(embeddedName("data/graphic/sd/hint-star.pex"), "datagraphicsdhint_starxmlAsset");
  EXPECT_EQ(embeddedName("data/English.xml"), "dataenglishxmlAsset");
}

TEST(Scores, AreWrittenWithThousandsSeparators) {
  // Whole numbers get no decimals and a single decimal is padded to two, so 2000.5 ends in .50,
  // while 12.345 keeps its three.
  const std::pair<double, const char*> rows[] = {
      {0, "0"},     {999, "999"},           {1000, "1,000"},      {100000, "100,000"}, {1234567, "1,234,567"},
      {-45, "-45"}, {-1234.5, "-1,234.50"}, {2000.5, "2,000.50"}, {0.25, "0.25"},      {12.345, "12.345"},
  };
  for (const auto& [number, written] : rows) EXPECT_EQ(addCommas(number), written) << number;
}

}  // namespace
}  // namespace game
