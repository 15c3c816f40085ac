// Where the game's files come from: the data folder, or the table of assets built into the game, under their own names
// or packed ones. The asset stores read through it, so no screen has to know which.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/display/AssetStore.h"

namespace platform {
class Bitmap;
class Sound;
}  // namespace platform

namespace game {

/// An asset built into the game, under the name that `embeddedName` gives its path.
struct EmbeddedAsset {
  std::string_view name;
  std::string_view bytes;
};

struct AssetMode {
  bool embed = false;        ///< From the built-in table instead of the data folder.
  bool packedNames = false;  ///< The files of pictures and sounds go by packed extensions.
};

class AssetSource {
 public:
  /// `key` deciphers packed pictures. The table must outlive the source.
  AssetSource(AssetMode mode, std::string key, std::span<const EmbeddedAsset> embedded = {});

  /// The file that holds what `path` names in this build.
  [[nodiscard]] std::string fileFor(std::string_view path) const;
  /// The bytes of a file given by `fileFor`. Throws `platform::Error`, naming it, when there is no such file.
  [[nodiscard]] platform::Bytes read(const std::string& file) const;
  /// A plain or a packed picture, told apart by their bytes.
  [[nodiscard]] std::shared_ptr<platform::Bitmap> decode(platform::BytesView bytes, const std::string& file) const;
  [[nodiscard]] platform::Sound sound(std::string_view path) const;

  /// For a store that reads through this source. They may run on any thread, while this source lasts.
  [[nodiscard]] platform::AssetStore::Hooks hooks() const;

  [[nodiscard]] AssetMode mode() const { return mode_; }

 private:
  AssetMode mode_;
  std::string key_;
  std::span<const EmbeddedAsset> embedded_;
};

}  // namespace game
