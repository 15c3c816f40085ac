/*
 * Builds an app folder for tests: links to the built data, with hidden-object scenes drawn on the
 * spot or linked in one by one. The constructor lays the links and leaves out the scene files,
 * which `addScene` or `addBuiltScene` then supply. Directories are real and only files are links,
 * so new files can be added without touching the built data.
 */
#include "tests/support/game/FixtureScenes.h"

#include <fstream>

#include "platform/core/Files.h"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr int kBorder = 6;
constexpr platform::Color kBackground = 0x3C5A3A;

/// Links everything of the built data folder but the scenes' own pictures, which the tests make.
void linkData(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path target = to / entry.path().filename();
    // Folders are always entered; the `HO` prefix matters only for files directly inside a folder
    // named `hd`.
    if (entry.is_directory()) {
      linkData(entry.path(), target);
    } else if (from.filename() != "hd" || !entry.path().filename().string().starts_with("HO")) {
      fs::create_symlink(entry.path(), target);
    }
  }
}

/// Things that anyone would name at once, no two alike.
constexpr const char* kWords[] = {
    "lantern", "teapot",  "violin", "anchor", "basket", "candle", "feather", "globe",  "hammer",  "key",
    "ladder",  "mirror",  "needle", "owl",    "pear",   "quill",  "rope",    "saddle", "thimble", "umbrella",
    "vase",    "wheel",   "yarn",   "zither", "bell",   "clock",  "drum",    "easel",  "fork",    "goblet",
    "harp",    "inkwell", "jug",    "kettle", "lute",   "mug",    "net",     "oar",    "pipe",    "quilt",
};

fs::path builtData() { return platform::executableFolder() / "data"; }

}  // namespace

// Lays items out 8 to a row, with names from the word list starting at `firstNumber`, which counts
// from 1. Item 9, counting from 0, is in column 1 of row 1, at x 328 and y 140. At most 60 by 58
// in cells of 98 by 110, items never overlap. After the 40th word the names start over, so more
// than 40 items repeat some.
std::vector<FixtureItem> findables(int count, int firstNumber) {
  std::vector<FixtureItem> items;
  for (int i = 0; i < count; ++i) {
    const int column = i % 8, row = i / 8;
    items.push_back({.name = std::string(kWords[(firstNumber - 1 + i) % std::size(kWords)]) + ",nm",
                     .x = 230 + column * 98,
                     .y = 30 + row * 110,
                     .width = 44 + (i % 3) * 8,
                     .height = 40 + (i % 4) * 6,
                     .color = 0x402000 + static_cast<platform::Color>((i * 37 % 200) << 8) +
                              static_cast<platform::Color>(i * 53 % 255)});
  }
  return items;
}

FixtureScenes::FixtureScenes() {
  linkData(builtData(), appFolder() / "data");
  fs::create_directories(graphics());
}

fs::path FixtureScenes::graphics() const { return appFolder() / "data" / "graphic" / "hd"; }

void FixtureScenes::write(const fs::path& file, const std::string& contents) const {
  const fs::path target = appFolder() / file;
  // The target may be a link into the built data; opening it for writing would follow the link and
  // overwrite the built file.
  fs::remove(target);
  fs::create_directories(target.parent_path());
  std::ofstream(target, std::ios::binary) << contents;
}

// Packs the items side by side into one atlas and writes the files of one set. For number 7 and
// set `A` these are `HO7_A.png`, `HO7_A.ean`, `HO7_A.xml` and `HO7_data_A.xml`, besides
// `HO7_BG.jpg`, which the scene's sets share and each call writes again.
void FixtureScenes::addScene(int number, char set, const std::vector<FixtureItem>& items) {
  int width = 0, height = 0;
  for (const FixtureItem& item : items) {
    // Two spare pixels separate neighbours: widths of 44 and 52 need 100 pixels, and the second
    // item starts at 46.
    width += item.width + 2;
    height = std::max(height, item.height);
  }
  // At least one pixel each way, even for an empty list.
  auto atlas = platform::Bitmap::create(std::max(width, 1), std::max(height, 1));
  auto pixels = atlas->edit();
  std::string description = "<TextureAtlas imagePath=\"HO.png\">\n";
  std::string list = "<psd2xml xmlns=\"http://example.org/psd2xml\">\n";
  int left = 0;
  for (const FixtureItem& item : items) {
    for (int y = 0; y < item.height; ++y) {
      for (int x = 0; x < item.width; ++x) {
        // A ring keeps a frame 6 pixels thick: at 44 by 40, the 32 by 28 pixels in the middle stay
        // undrawn.
        const bool hole =
            item.ring && x >= kBorder && y >= kBorder && x < item.width - kBorder && y < item.height - kBorder;
        if (!hole)
          pixels[static_cast<std::size_t>(y) * atlas->width() + left + x] = platform::premultiplied(item.color, 255);
      }
    }
    // This position is in the atlas, the one in the list below is in the scene; the shared name
    // ties the two together.
    description += "  <SubTexture name=\"" + item.name + "\" x=\"" + std::to_string(left) + "\" y=\"0\" width=\"" +
                   std::to_string(item.width) + "\" height=\"" + std::to_string(item.height) + "\"/>\n";
    list += "  <item name=\"" + item.name + "\" locX=\"" + std::to_string(item.x) + "\" locY=\"" +
            std::to_string(item.y) + "\"" + (item.plural.empty() ? "" : " plural=\"" + item.plural + "\"") + "/>\n";
    left += item.width + 2;
  }
  description += "</TextureAtlas>\n";
  // XML forbids double hyphens inside a comment, so only a tolerant parser can read this list.
  list += "</psd2xml>\n<!-- ---- exported -- by hand ---- -->\n";
  const std::string scene = "HO" + std::to_string(number);
  const std::string letter(1, set);
  const std::string picture = atlas->encodePng();
  std::ofstream(graphics() / (scene + "_" + letter + ".png"), std::ios::binary) << picture;
  // Training reads its scenes under the packed pictures' name; a plain picture there is read as it is.
  std::ofstream(graphics() / (scene + "_" + letter + ".ean"), std::ios::binary) << picture;
  std::ofstream(graphics() / (scene + "_" + letter + ".xml"), std::ios::binary) << description;
  std::ofstream(graphics() / (scene + "_data_" + letter + ".xml"), std::ios::binary) << list;
  auto background = platform::Bitmap::create(824, 600);
  auto ground = background->edit();
  for (std::size_t at = 0; at < ground.size(); ++at) {
    const auto y = static_cast<platform::Color>(at / 824);
    // Red rises by one every 12 rows, from 60 at the top to 109 at the bottom, so it never spills
    // out of its byte.
    ground[at] = platform::premultiplied(kBackground + (y / 12 << 16), 255);
  }
  std::ofstream(graphics() / (scene + "_BG.jpg"), std::ios::binary) << background->encodePng();
}

void FixtureScenes::addPlainScene(int number) {
  for (const char set : {'A', 'B', 'C'}) addScene(number, set, findables(30));
}

void FixtureScenes::addBuiltScene(int number) {
  const std::string scene = "HO" + std::to_string(number);
  for (const fs::directory_entry& entry : fs::directory_iterator(builtData() / "graphic" / "hd")) {
    const std::string name = entry.path().filename().string();
    // The underscore keeps scene 1 from matching the files of scene 12. Creating a link throws if
    // the name exists, so a scene already added under this number can't be added again here.
    if (name.starts_with(scene + "_")) fs::create_symlink(entry.path(), graphics() / name);
  }
}

}  // namespace support
