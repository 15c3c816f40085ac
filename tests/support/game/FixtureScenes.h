// A folder to run the game from, with the real texts, tables, sounds and interface pictures, and scenes that a test
// makes of plain shapes: small, exact, and quick to load.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "tests/support/TemporaryFolder.h"

namespace support {

/// One entry of a made scene's item list, drawn as a block of one colour.
struct FixtureItem {
  std::string name;  ///< As the item list writes it: "lamp,nm", "candle_1,nm,mul".
  int x = 0, y = 0, width = 40, height = 40;
  platform::Color color = 0x8A5A2B;
  /// A square frame with a transparent middle, where a tap falls through.
  bool ring = false;
  std::string plural;
};

/// `count` findables named by everyday words, from the `firstNumber`th on, laid out in rows over the play area.
[[nodiscard]] std::vector<FixtureItem> findables(int count, int firstNumber = 1);

class FixtureScenes {
 public:
  /// With `keepBaked`, the scenes that the bake has drawn stay, and only the others are for the test to make.
  explicit FixtureScenes(bool keepBaked = false);

  /// Writes HO<number>_<set>.png and .xml, HO<number>_data_<set>.xml and HO<number>_BG.jpg.
  void addScene(int number, char set, const std::vector<FixtureItem>& items);
  /// A scene of 30 findables in each of the sets A, B and C.
  void addPlainScene(int number);
  /// A plain scene for each of the 30 that has no picture yet.
  void addMissingScenes();
  /// Whether the picture, atlas or file is in the app's graphics folder.
  [[nodiscard]] bool hasPicture(const std::string& file) const;
  /// Replaces a file of the app with this text.
  void write(const std::filesystem::path& file, const std::string& contents) const;

  [[nodiscard]] const std::filesystem::path& appFolder() const { return folder_.path(); }

 private:
  [[nodiscard]] std::filesystem::path graphics() const;
  TemporaryFolder folder_;
};

}  // namespace support
