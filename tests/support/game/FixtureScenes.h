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
  FixtureScenes();

  /// Writes HO<number>_<set>.png and .xml, HO<number>_data_<set>.xml and HO<number>_BG.jpg.
  void addScene(int number, char set, const std::vector<FixtureItem>& items);
  /// A scene of 30 findables in each of the sets A, B and C.
  void addPlainScene(int number);
  /// Links the built scene's own files (its background and its three sets), as the game ships them.
  void addBuiltScene(int number);
  /// Replaces a file of the app with this text.
  void write(const std::filesystem::path& file, const std::string& contents) const;

  [[nodiscard]] const std::filesystem::path& appFolder() const { return folder_.path(); }

 private:
  [[nodiscard]] std::filesystem::path graphics() const;
  TemporaryFolder folder_;
};

}  // namespace support
